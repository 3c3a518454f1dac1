-- The customer database: the rep's own customers, also the list of shipping destinations.
-- Starts empty; the rep fills it through the customer maintenance window.
-- Text columns compare without regard to case, as the old database engine compared its keys.
CREATE TABLE Customers (
    CustomerID   INTEGER PRIMARY KEY,
    CustomerName TEXT COLLATE NOCASE,
    Contact      TEXT COLLATE NOCASE,
    Address1     TEXT COLLATE NOCASE,
    Address2     TEXT COLLATE NOCASE,
    City         TEXT COLLATE NOCASE,
    State        TEXT COLLATE NOCASE,
    ZipCode      TEXT COLLATE NOCASE,
    PhoneNumber  TEXT COLLATE NOCASE,
    FaxNumber    TEXT COLLATE NOCASE,
    EmailAddress TEXT COLLATE NOCASE,
    Notes        TEXT COLLATE NOCASE
);
