-- The product database: the reps table.
-- Text columns compare without regard to case, as the old database engine compared its keys.

-- One row per rep; the row whose Selected is "Y" is this installation's rep. Multiplier is the rep's
-- default price multiplier as the rep sees it in the multiplier box; CanMult divides every database price
-- (1.0 for U.S. dollars, any other value for Canadian dollars).
CREATE TABLE KORVANEreps (
    RepID      INTEGER PRIMARY KEY,
    Selected   TEXT COLLATE NOCASE,
    RepName    TEXT COLLATE NOCASE,
    Address1   TEXT COLLATE NOCASE,
    Address2   TEXT COLLATE NOCASE,
    City       TEXT COLLATE NOCASE,
    State      TEXT COLLATE NOCASE,
    ZipCode    TEXT COLLATE NOCASE,
    Phone      TEXT COLLATE NOCASE,
    Fax        TEXT COLLATE NOCASE,
    Multiplier TEXT COLLATE NOCASE,
    CanMult    REAL
);

INSERT INTO KORVANEreps (Selected, RepName, Address1, Address2, City, State, ZipCode, Phone, Fax, Multiplier, CanMult)
VALUES
    ('N', 'Tidewell Air Systems', '88 Quarry Road', '', 'Marlow Springs', 'PA', '17099',
     '(555) 017-3400', '(555) 017-3401', '0.52', 1.0),
    ('Y', 'Brannock & Pell Equipment Co.', '4120 Larkspur Avenue', 'Suite 210', 'Dunmore Falls', 'OH', '43099',
     '(555) 014-2200', '(555) 014-2201', '0.55', 1.0),
    ('N', 'Northgate Comfort Agencies', '15 Kestrel Crescent', 'Unit 4', 'Ashby Harbour', 'ON', 'K0K 9Z9',
     '(555) 019-8800', '(555) 019-8801', '0.58', 1.32);
