-- The customer database: the rep's own customers, also the list of shipping destinations.
-- Starts empty; the rep fills it through the customer maintenance window.
-- CustomerID is the hidden row key: it keeps the stored order, new customers coming last. Names need not
-- be unique. Text compares exactly, case included: a picked name finds only the customers spelt alike.
CREATE TABLE Customers (
    CustomerID   INTEGER PRIMARY KEY,
    CustomerName TEXT,
    Contact      TEXT,
    Address1     TEXT,
    Address2     TEXT,
    City         TEXT,
    State        TEXT,
    ZipCode      TEXT,
    PhoneNumber  TEXT,
    FaxNumber    TEXT,
    EmailAddress TEXT,
    Notes        TEXT
);
-- A picked name is looked up by this index, however many customers the rep keeps.
CREATE INDEX CustomersByName ON Customers (CustomerName);
