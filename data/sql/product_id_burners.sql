-- The burner, gas-train, oil-train and regulator tables of the product database, shared by the
-- indirect-fired and the air-turnover pricing: both read the same keys and PRICE, the indirect-fired line
-- its part numbers from IDPARTNO, the air-turnover line from ATPARTNO.
--
-- Prices are list prices in U.S. dollars; the program divides them by the rep's CanMult. A train price of -9
-- means the train comes with the unit at no charge ("N/C").
-- Every key column holds text, compared without regard to case, as the old database engine compared its
-- keys: a capacity bracket is its label ('701-1075'), a gas-train size its text ('1.25'). Each table has a
-- unique index over the keys the pricing looks a row up by, so a lookup finds at most one row; a lookup
-- without a burner type finds the first row of its bracket, the On/Off one, which comes first.
--
-- The prices are built from small ingredient tables, so that a bigger burner or train and a more capable
-- burner type always cost more.

-- The burner types with what each does to a burner's and a train's price, in the order the rows are stored.
CREATE TEMP TABLE id_burner_types (BTYPE TEXT PRIMARY KEY, Ord INTEGER, BurnerFactor REAL, TrainFactor REAL);
INSERT INTO id_burner_types VALUES
    ('ONOFF', 0, 1.0, 1.0), ('HILOWOFF', 1, 1.18, 1.15), ('MOD31', 2, 1.34, 1.3), ('MOD81', 3, 1.52, 1.38),
    ('MOD101', 4, 1.66, 1.45), ('MOD', 5, 1.45, 1.32);

-- A 575-volt burner carries its own transformer and motor: its "575-" type costs 6% more.
CREATE TEMP TABLE id_burner_voltages (Prefix TEXT PRIMARY KEY, Ord INTEGER, Factor REAL);
INSERT INTO id_burner_voltages VALUES ('', 0, 1.0), ('575-', 1, 1.06);

-- The gas-train approvals: the XL train costs more than the FM one.
CREATE TEMP TABLE id_train_approvals (FMORXL TEXT PRIMARY KEY, Ord INTEGER, Factor REAL);
INSERT INTO id_train_approvals VALUES ('FM', 0, 1.0), ('XL', 1, 1.12);

-- Burners ------------------------------------------------------------------------------------------------------

-- The brackets of each burner family by burner input (MBH), with the On/Off burner's price.
CREATE TEMP TABLE id_burner_brackets (Family TEXT, Ord INTEGER, Capacity TEXT, Price INTEGER);
INSERT INTO id_burner_brackets VALUES
    ('GAS', 1, '300-700', 3200), ('GAS', 2, '701-1075', 3900), ('GAS', 3, '1076-1260', 4400),
    ('GAS', 4, '1261-2200', 5600), ('GAS', 5, '2201-2500', 6300), ('GAS', 6, '2501-3080', 7200),
    ('GAS', 7, '3081-4200', 8600), ('GAS', 8, '4201-4718', 9500), ('GAS', 9, '4719-5250', 10400),
    ('GAS', 10, '5251-5600', 11200),
    ('OIL', 1, '300-625', 4600), ('OIL', 2, '626-938', 5400), ('OIL', 3, '939-1250', 6300),
    ('OIL', 4, '1251-1875', 7700), ('OIL', 5, '1876-2500', 9100), ('OIL', 6, '2501-3125', 10600),
    ('OIL', 7, '3126-5000', 13400),
    ('COMBO', 1, '300-980', 6900), ('COMBO', 2, '981-1260', 7800), ('COMBO', 3, '1261-2200', 9600),
    ('COMBO', 4, '2201-2500', 10700), ('COMBO', 5, '2501-3080', 12100), ('COMBO', 6, '3081-4200', 14300),
    ('COMBO', 7, '4201-4718', 15600), ('COMBO', 8, '4719-5250', 16900), ('COMBO', 9, '5251-5600', 18100);

-- The burner types of each family: gas burners modulate with a turndown, oil and combination burners
-- without one.
CREATE TEMP TABLE id_family_types (Family TEXT, BTYPE TEXT);
INSERT INTO id_family_types VALUES
    ('GAS', 'ONOFF'), ('GAS', 'HILOWOFF'), ('GAS', 'MOD31'), ('GAS', 'MOD81'), ('GAS', 'MOD101'),
    ('OIL', 'ONOFF'), ('OIL', 'HILOWOFF'), ('OIL', 'MOD'),
    ('COMBO', 'ONOFF'), ('COMBO', 'HILOWOFF'), ('COMBO', 'MOD');

-- Every burner of a family: each bracket, each type, each voltage form.
CREATE TEMP VIEW id_burners AS
SELECT b.Family, b.Capacity, v.Prefix || t.BTYPE AS BTYPE,
       ROUND(b.Price * t.BurnerFactor * v.Factor) AS PRICE,
       b.Family || '-' || printf('%02d', b.Ord) || '-' || v.Prefix || t.BTYPE AS Part,
       b.Ord AS BracketOrd, t.Ord AS TypeOrd, v.Ord AS VoltOrd
FROM id_burner_brackets b
JOIN id_family_types f ON f.Family = b.Family
JOIN id_burner_types t ON t.BTYPE = f.BTYPE
CROSS JOIN id_burner_voltages v;

CREATE TABLE BurnerGas (
    CAPACITY TEXT COLLATE NOCASE,
    BTYPE    TEXT COLLATE NOCASE,
    PRICE    NUMERIC,
    IDPARTNO TEXT,
    ATPARTNO TEXT
);
CREATE UNIQUE INDEX BurnerGasKeys ON BurnerGas (CAPACITY, BTYPE);
INSERT INTO BurnerGas
SELECT Capacity, BTYPE, PRICE, 'IB' || Part, 'AB' || Part FROM id_burners WHERE Family = 'GAS'
ORDER BY BracketOrd, VoltOrd, TypeOrd;

CREATE TABLE BurnerOil (
    CAPACITY TEXT COLLATE NOCASE,
    BTYPE    TEXT COLLATE NOCASE,
    PRICE    NUMERIC,
    IDPARTNO TEXT,
    ATPARTNO TEXT
);
CREATE UNIQUE INDEX BurnerOilKeys ON BurnerOil (CAPACITY, BTYPE);
INSERT INTO BurnerOil
SELECT Capacity, BTYPE, PRICE, 'IB' || Part, 'AB' || Part FROM id_burners WHERE Family = 'OIL'
ORDER BY BracketOrd, VoltOrd, TypeOrd;

CREATE TABLE BurnerCombo (
    Capacity TEXT COLLATE NOCASE,
    BTYPE    TEXT COLLATE NOCASE,
    PRICE    NUMERIC,
    IDPARTNO TEXT,
    ATPARTNO TEXT
);
CREATE UNIQUE INDEX BurnerComboKeys ON BurnerCombo (Capacity, BTYPE);
INSERT INTO BurnerCombo
SELECT Capacity, BTYPE, PRICE, 'IB' || Part, 'AB' || Part FROM id_burners WHERE Family = 'COMBO'
ORDER BY BracketOrd, VoltOrd, TypeOrd;

-- Gas trains ---------------------------------------------------------------------------------------------------

-- A gas train serves a natural-gas bracket and, with LP gas, a bracket of about two thirds of it; its size
-- in inches and the FM On/Off train's price go with it. The smallest On/Off trains come with the unit.
CREATE TEMP TABLE id_gas_trains (Ord INTEGER, GasCapacity TEXT, LPCapacity TEXT, Size TEXT, Price INTEGER);
INSERT INTO id_gas_trains VALUES
    (1, '300-400', '195-260', '0.75', 1450), (2, '401-938', '261-609', '1', 1780),
    (3, '939-1000', '610-650', '1.25', 2060), (4, '1001-1250', '651-812', '1.25', 2290),
    (5, '1251-1875', '813-1218', '1.5', 2840), (6, '1876-2500', '1219-1625', '2', 3420),
    (7, '2501-3125', '1626-2031', '2', 3960), (8, '3126-5000', '2032-3250', '2.5', 4880),
    (9, '5001-5600', '3251-3640', '3', 5690);

-- Every gas train of a burner family's types, each approval.
CREATE TEMP VIEW id_gas_train_rows AS
SELECT f.Family, g.GasCapacity, g.LPCapacity, a.FMORXL, t.BTYPE,
       CASE WHEN g.Ord = 1 AND t.BTYPE = 'ONOFF' THEN -9 ELSE ROUND(g.Price * a.Factor * t.TrainFactor) END
           AS PRICE,
       'GT-' || printf('%02d', g.Ord) || '-' || a.FMORXL || '-' || t.BTYPE AS Part, g.Size,
       g.Ord AS TrainOrd, a.Ord AS ApprovalOrd, t.Ord AS TypeOrd
FROM id_gas_trains g
CROSS JOIN id_train_approvals a
CROSS JOIN id_family_types f
JOIN id_burner_types t ON t.BTYPE = f.BTYPE;

CREATE TABLE ManifoldGas (
    GASCAPACITY TEXT COLLATE NOCASE,
    LPCAPACITY  TEXT COLLATE NOCASE,
    FMORXL      TEXT COLLATE NOCASE,
    BTYPE       TEXT COLLATE NOCASE,
    PRICE       NUMERIC,
    IDPARTNO    TEXT,
    ATPARTNO    TEXT,
    GTSIZE      TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX ManifoldGasKeys ON ManifoldGas (GASCAPACITY, FMORXL, BTYPE);
CREATE UNIQUE INDEX ManifoldGasLPKeys ON ManifoldGas (LPCAPACITY, FMORXL, BTYPE);
INSERT INTO ManifoldGas
SELECT GasCapacity, LPCapacity, FMORXL, BTYPE, PRICE, 'I' || Part, 'A' || Part, Size FROM id_gas_train_rows
WHERE Family = 'GAS' ORDER BY TrainOrd, ApprovalOrd, TypeOrd;

-- The gas trains of combination burners: the same sizes with the combination burners' types, 8% dearer for
-- the changeover valve.
CREATE TABLE ManifoldComboGas (
    GASCAPACITY TEXT COLLATE NOCASE,
    LPCAPACITY  TEXT COLLATE NOCASE,
    FMORXL      TEXT COLLATE NOCASE,
    BTYPE       TEXT COLLATE NOCASE,
    PRICE       NUMERIC,
    IDPARTNO    TEXT,
    ATPARTNO    TEXT,
    GTSIZE      TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX ManifoldComboGasKeys ON ManifoldComboGas (GASCAPACITY, FMORXL, BTYPE);
CREATE UNIQUE INDEX ManifoldComboGasLPKeys ON ManifoldComboGas (LPCAPACITY, FMORXL, BTYPE);
INSERT INTO ManifoldComboGas
SELECT GasCapacity, LPCapacity, FMORXL, BTYPE, CASE WHEN PRICE = -9 THEN -9 ELSE ROUND(PRICE * 1.08) END,
       'IC' || Part, 'AC' || Part, Size
FROM id_gas_train_rows WHERE Family = 'COMBO' ORDER BY TrainOrd, ApprovalOrd, TypeOrd;

-- Oil trains ---------------------------------------------------------------------------------------------------

-- The oil-train brackets by firing rate (gallons per hour) with the FM On/Off train's price; the smallest
-- On/Off trains come with the unit.
CREATE TEMP TABLE id_oil_trains (Family TEXT, Ord INTEGER, GPH TEXT, Price INTEGER);
INSERT INTO id_oil_trains VALUES
    ('OIL', 1, '2.5-4.5', 1180), ('OIL', 2, '4.6-6.7', 1390), ('OIL', 3, '6.8-8.9', 1620),
    ('OIL', 4, '9.0-13.4', 1980), ('OIL', 5, '13.5-17.9', 2430), ('OIL', 6, '18.0-22.0', 2890),
    ('OIL', 7, '22.1-36.0', 3640),
    ('COMBO', 1, '2.2-7.0', 1310), ('COMBO', 2, '7.1-9.7', 1560), ('COMBO', 3, '9.8-15.7', 1930),
    ('COMBO', 4, '15.8-17.8', 2280), ('COMBO', 5, '17.9-22.0', 2640), ('COMBO', 6, '22.1-30.0', 3150),
    ('COMBO', 7, '30.1-33.7', 3580), ('COMBO', 8, '33.8-37.5', 3960), ('COMBO', 9, '37.6-40.0', 4330);

CREATE TEMP VIEW id_oil_train_rows AS
SELECT o.Family, o.GPH, t.BTYPE, a.FMORXL,
       CASE WHEN o.Ord = 1 AND t.BTYPE = 'ONOFF' THEN -9 ELSE ROUND(o.Price * a.Factor * t.TrainFactor) END
           AS PRICE,
       'OT-' || o.Family || '-' || printf('%02d', o.Ord) || '-' || t.BTYPE || '-' || a.FMORXL AS Part,
       o.Ord AS TrainOrd, t.Ord AS TypeOrd, a.Ord AS ApprovalOrd
FROM id_oil_trains o
JOIN id_family_types f ON f.Family = o.Family
JOIN id_burner_types t ON t.BTYPE = f.BTYPE
CROSS JOIN id_train_approvals a;

CREATE TABLE ManifoldOil (
    GPH      TEXT COLLATE NOCASE,
    BTYPE    TEXT COLLATE NOCASE,
    FMORXL   TEXT COLLATE NOCASE,
    PRICE    NUMERIC,
    IDPARTNO TEXT,
    ATPARTNO TEXT
);
CREATE UNIQUE INDEX ManifoldOilKeys ON ManifoldOil (GPH, BTYPE, FMORXL);
INSERT INTO ManifoldOil
SELECT GPH, BTYPE, FMORXL, PRICE, 'I' || Part, 'A' || Part FROM id_oil_train_rows WHERE Family = 'OIL'
ORDER BY TrainOrd, TypeOrd, ApprovalOrd;

CREATE TABLE ManifoldComboOil (
    GPH      TEXT COLLATE NOCASE,
    BTYPE    TEXT COLLATE NOCASE,
    FMORXL   TEXT COLLATE NOCASE,
    PRICE    NUMERIC,
    IDPARTNO TEXT,
    ATPARTNO TEXT
);
CREATE UNIQUE INDEX ManifoldComboOilKeys ON ManifoldComboOil (GPH, BTYPE, FMORXL);
INSERT INTO ManifoldComboOil
SELECT GPH, BTYPE, FMORXL, PRICE, 'I' || Part, 'A' || Part FROM id_oil_train_rows WHERE Family = 'COMBO'
ORDER BY TrainOrd, TypeOrd, ApprovalOrd;

-- Regulators ---------------------------------------------------------------------------------------------------

-- One high-pressure regulator per gas-train size the trains hold.
CREATE TABLE PressureRegulators (
    GTSIZE   TEXT COLLATE NOCASE,
    PRICE    NUMERIC,
    IDPARTNO TEXT,
    ATPARTNO TEXT
);
CREATE UNIQUE INDEX PressureRegulatorsKeys ON PressureRegulators (GTSIZE);
INSERT INTO PressureRegulators VALUES
    ('0.75', 380, 'IHPR-075', 'AHPR-075'), ('1', 460, 'IHPR-100', 'AHPR-100'),
    ('1.25', 560, 'IHPR-125', 'AHPR-125'), ('1.5', 690, 'IHPR-150', 'AHPR-150'),
    ('2', 880, 'IHPR-200', 'AHPR-200'), ('2.5', 1180, 'IHPR-250', 'AHPR-250'),
    ('3', 1490, 'IHPR-300', 'AHPR-300');
