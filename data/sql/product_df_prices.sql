-- The direct-fired price tables of the product database: base units, options, motors, drives and starters.
--
-- Prices are list prices in U.S. dollars; the program divides them by the rep's CanMult. A price of -9 means
-- "contact factory": the option or motor is not offered at a list price for that model or voltage.
-- Text columns compare without regard to case, as the old database engine compared its keys. Each table
-- has a unique index over the keys the pricing looks a row up by, so a lookup finds at most one row.
--
-- The prices are built from a few small ingredient tables below, so that they stay consistent: a bigger
-- model, a larger CFM step and a larger motor always cost more.

-- The models in size order, with the index (0 to 6) that scales the per-model option prices.
CREATE TEMP TABLE df_price_models (Model TEXT PRIMARY KEY, Size INTEGER);
INSERT INTO df_price_models VALUES
    ('T-350', 0), ('T-650', 1), ('T-1000', 2), ('T-2000', 3), ('T-3000', 4), ('T-4000', 5), ('T-5000', 6);

-- The price steps of each model: the CFM values the base unit and the small models' motors are priced at.
CREATE TEMP TABLE df_price_steps (Model TEXT, Step INTEGER, CFM INTEGER);
INSERT INTO df_price_steps VALUES
    ('T-350', 0, 1000), ('T-350', 1, 2000), ('T-350', 2, 3000), ('T-350', 3, 4000),
    ('T-650', 0, 4000), ('T-650', 1, 5000), ('T-650', 2, 6000), ('T-650', 3, 7000), ('T-650', 4, 8000),
    ('T-650', 5, 9000), ('T-650', 6, 10000),
    ('T-1000', 0, 7000), ('T-1000', 1, 8000), ('T-1000', 2, 9000), ('T-1000', 3, 10000), ('T-1000', 4, 11000),
    ('T-1000', 5, 12000), ('T-1000', 6, 13000), ('T-1000', 7, 14000),
    ('T-2000', 0, 12000), ('T-2000', 1, 14000), ('T-2000', 2, 16000), ('T-2000', 3, 18000), ('T-2000', 4, 20000),
    ('T-2000', 5, 22000), ('T-2000', 6, 25000),
    ('T-3000', 0, 25000), ('T-3000', 1, 27500), ('T-3000', 2, 30000), ('T-3000', 3, 32500), ('T-3000', 4, 35000),
    ('T-3000', 5, 37500), ('T-3000', 6, 40000),
    ('T-4000', 0, 35000), ('T-4000', 1, 37500), ('T-4000', 2, 40000), ('T-4000', 3, 42500), ('T-4000', 4, 45000),
    ('T-4000', 5, 47500),
    ('T-5000', 0, 45000), ('T-5000', 1, 47500), ('T-5000', 2, 50000), ('T-5000', 3, 52500), ('T-5000', 4, 55000),
    ('T-5000', 5, 57500), ('T-5000', 6, 60000);

-- The standard motor sizes, each with what it adds to a small model's base unit (the premium ODP motor and
-- its starter are part of the base unit there), the price of the premium ODP motor itself and the price of
-- a variable-frequency drive of that size at 460 V.
CREATE TEMP TABLE df_price_motor_sizes (HP REAL PRIMARY KEY, BaseAdder INTEGER, OdpMotor INTEGER, Drive INTEGER);
INSERT INTO df_price_motor_sizes VALUES
    (1, 0, 420, 1120), (1.5, 130, 480, 1190), (2, 255, 540, 1260), (3, 440, 640, 1390), (5, 790, 810, 1640),
    (7.5, 1180, 1090, 1960), (10, 1610, 1360, 2330), (15, 2340, 1890, 3010), (20, 3090, 2380, 3640),
    (25, 3860, 2870, 4290), (30, 4570, 3340, 4880), (40, 5960, 4350, 6150), (50, 7380, 5280, 7420),
    (60, 8690, 6260, 8730), (75, 10560, 7710, 10480);

-- The voltages with what they do to the price of a drive and of a premium motor. Single-phase premium motors
-- above 5 HP are not offered at a list price.
CREATE TEMP TABLE df_price_voltages (VOLT TEXT PRIMARY KEY, DriveFactor REAL, MotorFactor REAL, SinglePhase INTEGER);
INSERT INTO df_price_voltages VALUES
    ('208/3/60', 1.12, 1.0, 0), ('230/3/60', 1.12, 1.0, 0), ('460/3/60', 1.0, 1.0, 0),
    ('575/3/60', 1.3, 1.08, 0), ('208/1/60', 1.4, 1.35, 1), ('230/1/60', 1.4, 1.35, 1);

-- Base units --------------------------------------------------------------------------------------------------

-- T-350 to T-3000: one row per airflow style, motor HP, CFM step and VAV voltage class (the VAV drive is part
-- of these base units; "NA" is every unit but a VAV one at 208/230 or 460 volts). T-4000 and T-5000: one row
-- per airflow style and CFM step, without HP and voltage; their drive and motor are priced on their own.
-- HPrice is the horizontal unit, VPrice the upright one.
CREATE TABLE DFBaseUnit (
    Model  TEXT COLLATE NOCASE,
    HP     REAL,
    CFM    INTEGER,
    VOLT   TEXT COLLATE NOCASE,
    HPrice NUMERIC,
    VPrice NUMERIC
);
CREATE UNIQUE INDEX DFBaseUnitKeys ON DFBaseUnit (Model, HP, CFM, VOLT);

INSERT INTO DFBaseUnit (Model, HP, CFM, VOLT, HPrice, VPrice)
WITH families(Model, Base, PerStep, Upright) AS (VALUES
        ('T-350', 6850, 325, 420), ('T-650', 9480, 410, 560), ('T-1000', 12640, 455, 690),
        ('T-2000', 17960, 610, 880), ('T-3000', 26450, 760, 1150)),
    styles(Suffix, Adder) AS (VALUES
        ('-MUA', 0), ('-FR', 1180), ('-AM', 2460), ('-VAV', 2950), ('-SC', 3320), ('-SC2', 2740)),
    drives(VOLT, Factor) AS (VALUES ('NA', 1.3), ('208/230', 1.12), ('460', 1.0)),
    priced AS (
        SELECT f.Model || s.Suffix AS Model, m.HP, st.CFM, d.VOLT,
               f.Base + st.Step * f.PerStep + m.BaseAdder + s.Adder
                   + CASE WHEN s.Suffix = '-VAV' THEN ROUND(m.Drive * d.Factor) ELSE 0 END AS Price,
               f.Upright
        FROM families f
        JOIN df_price_steps st ON st.Model = f.Model
        CROSS JOIN styles s
        CROSS JOIN df_price_motor_sizes m
        JOIN drives d ON s.Suffix = '-VAV' OR d.VOLT = 'NA')
SELECT Model, HP, CFM, VOLT, Price, Price + Upright FROM priced ORDER BY Model, HP, CFM, VOLT;

INSERT INTO DFBaseUnit (Model, HP, CFM, VOLT, HPrice, VPrice)
WITH families(Model, Base, PerStep, Upright) AS (VALUES
        ('T-4000', 41200, 930, 1840), ('T-5000', 52600, 1040, 2260)),
    styles(Suffix, Adder) AS (VALUES
        ('-MUA', 0), ('-FR', 1890), ('-AM', 3940), ('-VAV', 3260), ('-SC', 5310), ('-SC2', 4380))
SELECT f.Model || s.Suffix, NULL, st.CFM, NULL, f.Base + st.Step * f.PerStep + s.Adder,
       f.Base + st.Step * f.PerStep + s.Adder + f.Upright
FROM families f
JOIN df_price_steps st ON st.Model = f.Model
CROSS JOIN styles s
ORDER BY 1, 3;

-- Options ------------------------------------------------------------------------------------------------------

-- One row per model and option code. The control options have one price for every model; the others grow
-- with the model. Codes of one model family only (gas manifolds, filter, damper and drive variants) are
-- stored for that family.
CREATE TABLE DFOptions (
    Model  TEXT COLLATE NOCASE,
    OPTION TEXT COLLATE NOCASE,
    PRICE  NUMERIC
);
CREATE UNIQUE INDEX DFOptionsKeys ON DFOptions (Model, OPTION);
CREATE INDEX DFOptionsCodes ON DFOptions (OPTION);

-- Options whose price grows with the model: the price of the T-350 plus a step per size up to the T-5000.
-- A list of the models that have no list price for the option (contact factory) follows each code.
INSERT INTO DFOptions (Model, OPTION, PRICE)
WITH scaled(OPTION, First, PerSize, ContactFactory) AS (VALUES
        ('OHC', 240, 60, ''),          -- opposite-hand controls
        ('PAINTWHITE', 420, 180, ''),  -- white paint
        ('NOPAINT', -60, -40, ''),     -- unpainted galvanized: a credit
        ('FP', 360, 210, ''),          -- filter section, 1" permanent filters
        ('IH', 690, 320, ''),          -- inlet hood with 1" permanent filters
        ('IHNF', 540, 260, ''),        -- inlet hood with birdscreen, or without filters or birdscreen
        ('IFNFML', 820, 380, 'T-350'), -- inlet hood with moisture limiter
        ('DD', 520, 210, 'T-4000 T-5000'),  -- motorized discharge damper
        ('DH3', 280, 120, 'T-4000 T-5000'), -- three-way discharge head
        ('DH1', 1460, 115, 'T-350 T-650 T-1000 T-2000 T-3000'), -- one-way discharge head
        ('DHSP', 190, 90, 'T-3000'),   -- splash plate
        ('CURB', 610, 270, ''),        -- 19" roof curb
        ('HI', 430, 220, ''),          -- housing insulation
        ('DW', 980, 470, 'T-4000 T-5000'),  -- double-wall cabinet
        ('EGL', 180, 45, ''),          -- extended grease lines
        ('SFRAME', 540, 180, 'T-2000 T-3000 T-4000 T-5000'), -- suspension frame
        ('VSP', 2280, 340, 'T-350 T-650 T-1000 T-2000 T-3000'), -- service platform
        ('VS', 690, 245, 'T-4000 T-5000'),  -- the model's own mounting stand (30" on the T-350, else 72")
        ('LEGS46', 420, 90, 'T-4000 T-5000'),
        ('LEGS24', 230, 90, 'T-350 T-650 T-1000 T-2000 T-3000'),
        ('LEGS36', 280, 92, 'T-350 T-650 T-1000 T-2000 T-3000'),
        ('LEGS48', 340, 94, 'T-350 T-650 T-1000 T-2000 T-3000'),
        ('LEGS60', 400, 98, 'T-350 T-650 T-1000 T-2000 T-3000'),
        ('LEGS72', 450, 102, 'T-350 T-650 T-1000 T-2000 T-3000'),
        ('LEGS84', 510, 106, 'T-350 T-650 T-1000 T-2000 T-3000'),
        ('LEGS96', 570, 110, 'T-350 T-650 T-1000 T-2000 T-3000'),
        -- Every model that can be chosen for Canada has a destination charge: the documents and the totals
        -- would read a contact-factory mark in this field as a credit of 9.
        ('UD', 350, 110, ''),          -- destination charge for Canada
        ('TDHC', 260, 95, ''))              -- top or side discharge arrangement
SELECT m.Model, s.OPTION,
       CASE WHEN instr(' ' || s.ContactFactory || ' ', ' ' || m.Model || ' ') > 0 THEN -9
            ELSE s.First + m.Size * s.PerSize END
FROM scaled s CROSS JOIN df_price_models m
ORDER BY m.Size, s.OPTION;

-- Options of one model or family, priced model by model.
INSERT INTO DFOptions (Model, OPTION, PRICE) VALUES
    -- gas manifolds of the FM and XL gas trains on the smaller models (the ANSI train is standard there)
    ('T-350', 'MANFM12', 640), ('T-350', 'MANFM34', 780),
    ('T-650', 'MANFM', 980), ('T-1000', 'MANFM', 1240), ('T-2000', 'MANFM', 1500), ('T-3000', 'MANFM', 1760),
    ('T-650', 'MANIRI', 1240), ('T-1000', 'MANIRI', 1560), ('T-2000', 'MANIRI', 1880), ('T-3000', 'MANIRI', 2200),
    -- high-pressure gas regulators: the T-3000's by capacity, the others' one size
    ('T-350', 'HGPR', 520), ('T-650', 'HGPR', 660), ('T-1000', 'HGPR', 800), ('T-2000', 'HGPR', 940),
    ('T-3000', 'HGPR3000', 1460), ('T-3000', 'HGPR7000', 2380),
    ('T-4000', 'HGPR', 2520), ('T-5000', 'HGPR', 2680),
    -- disposable-filter sections: one kind on the smaller models, horizontal or upright on the larger
    ('T-350', 'FD', 310), ('T-650', 'FD', 495), ('T-1000', 'FD', 680), ('T-2000', 'FD', 865), ('T-3000', 'FD', 1050),
    ('T-4000', 'FDH', 1720), ('T-4000', 'FDV', 1890), ('T-5000', 'FDH', 1930), ('T-5000', 'FDV', 2110),
    -- motorized inlet dampers by airflow style
    ('T-350', 'ID', 470), ('T-650', 'ID', 660), ('T-1000', 'ID', 850),
    ('T-2000', 'IDMUA', 1180), ('T-2000', 'IDFRAMVAV', 1420), ('T-3000', 'IDMUA', 1470),
    ('T-3000', 'IDFRAMVAV', 1760),
    ('T-4000', 'IDMUAVAV', 2240), ('T-4000', 'IDAMFR', 2680), ('T-5000', 'IDMUAVAV', 2610),
    ('T-5000', 'IDAMFR', 3090);

-- The gas manifolds of T-4000 and T-5000 by pipe size and gas train (ANSI, FM, XL), the same for both models.
INSERT INTO DFOptions (Model, OPTION, PRICE)
WITH sizes(Size, Std) AS (VALUES ('1.5', 1780), ('2', 2260), ('2.5', 2940), ('3', 3620)),
    trains(Train, Factor) AS (VALUES ('STD', 1.0), ('FM', 1.45), ('IRI', 1.62))
SELECT m.Model, 'MAN' || s.Size || t.Train, ROUND(s.Std * t.Factor)
FROM df_price_models m CROSS JOIN sizes s CROSS JOIN trains t
WHERE m.Model IN ('T-4000', 'T-5000')
ORDER BY m.Size, s.Std, t.Factor;

-- The VAV drives of T-4000 and T-5000 by motor HP and voltage class: the drive and its panel.
INSERT INTO DFOptions (Model, OPTION, PRICE)
WITH classes(Class, Factor) AS (VALUES ('460', 1.0), ('208/230', 1.12))
SELECT m.Model, 'VFD' || CAST(d.HP AS INTEGER) || '-' || c.Class, ROUND(d.Drive * c.Factor) + 650
FROM df_price_models m CROSS JOIN df_price_motor_sizes d CROSS JOIN classes c
WHERE m.Model IN ('T-4000', 'T-5000') AND d.HP IN (15, 20, 25, 30, 40, 50)
ORDER BY m.Size, c.Class, d.HP;

-- Options with one price for every model: remote control packages, control options, the 53" stand.
INSERT INTO DFOptions (Model, OPTION, PRICE)
WITH flat(OPTION, PRICE) AS (VALUES
        ('BR', 185), ('SDCR', 640), ('DRCR', 985), ('BMS', 1240), ('BMSAMVAV', 1560),
        ('SCBS', 1380), ('SCBC', 1520), ('D2R', 1690), ('DD1', 1240), ('D60', 1460), ('NEBLO', 1830),
        ('BLL', 95), ('CFL', 110), ('RRK', 135), ('AR', 45.5), ('EI', 165), ('LL', 210), ('OAS', 185),
        ('PLFS', 240), ('PSK', 320), ('CEH', 275), ('CDD', 690), ('CMD', 640),
        ('CMI-AM-VAV', 410), ('CMI-FR-MUA', 360), ('GFI', 120), ('GFIWIRED', 185), ('LBA', 260),
        ('SCOND', 340), ('ROS', 215), ('MPJB', 150), ('MPCE', 130), ('CDI-FR-MUA', 380), ('CDI-AM-VAV', 430),
        ('SMD', 560), ('VS53', 1340))
SELECT m.Model, f.OPTION, f.PRICE FROM df_price_models m CROSS JOIN flat f ORDER BY m.Size, f.OPTION;

-- Motors -------------------------------------------------------------------------------------------------------

-- The motors of T-4000 and T-5000 by HP and voltage: premium efficiency, open drip-proof or totally enclosed.
CREATE TABLE DFMotors700 (
    HP         REAL,
    VOLT       TEXT COLLATE NOCASE,
    "3ODP-Hi"  NUMERIC,
    "3TEFC-Hi" NUMERIC
);
CREATE UNIQUE INDEX DFMotors700Keys ON DFMotors700 (HP, VOLT);

INSERT INTO DFMotors700 (HP, VOLT, "3ODP-Hi", "3TEFC-Hi")
SELECT m.HP, v.VOLT,
       CASE WHEN v.SinglePhase = 1 AND m.HP > 5 THEN -9 ELSE ROUND(m.OdpMotor * v.MotorFactor) END,
       CASE WHEN v.SinglePhase = 1 AND m.HP > 5 THEN -9 ELSE ROUND(m.OdpMotor * v.MotorFactor * 1.18) END
FROM df_price_motor_sizes m CROSS JOIN df_price_voltages v
ORDER BY m.HP, v.VOLT;

-- What the motor of T-350 to T-3000 adds to the base unit, by HP, CFM step and model: the TEFC motor at
-- 208 to 460 volts, the two 575-volt motors and the single-phase standard motor (not offered above 5 HP).
-- A bigger model's motor mounting costs a little more.
CREATE TABLE DFMotors40to410 (
    HP            REAL,
    CFM           INTEGER,
    MODEL         TEXT COLLATE NOCASE,
    "3TEFC-Hi"    NUMERIC,
    "5753ODP-HI"  NUMERIC,
    "5753TEFC-Hi" NUMERIC,
    "1ODP-Std"    NUMERIC
);
CREATE UNIQUE INDEX DFMotors40to410Keys ON DFMotors40to410 (HP, CFM, MODEL);

INSERT INTO DFMotors40to410 (HP, CFM, MODEL, "3TEFC-Hi", "5753ODP-HI", "5753TEFC-Hi", "1ODP-Std")
SELECT m.HP, st.CFM, st.Model,
       ROUND(m.OdpMotor * 0.18 * (1 + 0.02 * p.Size)),
       ROUND(m.OdpMotor * 0.08 * (1 + 0.02 * p.Size)),
       ROUND(m.OdpMotor * 0.27 * (1 + 0.02 * p.Size)),
       CASE WHEN m.HP > 5 THEN -9 ELSE ROUND(m.OdpMotor * 0.22 * (1 + 0.02 * p.Size)) END
FROM df_price_steps st
JOIN df_price_models p ON p.Model = st.Model
CROSS JOIN df_price_motor_sizes m
WHERE st.Model NOT IN ('T-4000', 'T-5000')
ORDER BY p.Size, m.HP, st.CFM;

-- Drives and starters --------------------------------------------------------------------------------------------

-- The unit's own VFD by motor HP and voltage; single-phase drives above 10 HP are not offered at a list price.
CREATE TABLE DFVFDUnit (
    HP    REAL,
    VOLT  TEXT COLLATE NOCASE,
    PRICE NUMERIC
);
CREATE UNIQUE INDEX DFVFDUnitKeys ON DFVFDUnit (HP, VOLT);

INSERT INTO DFVFDUnit (HP, VOLT, PRICE)
SELECT m.HP, v.VOLT, CASE WHEN v.SinglePhase = 1 AND m.HP > 10 THEN -9 ELSE ROUND(m.Drive * v.DriveFactor) END
FROM df_price_motor_sizes m CROSS JOIN df_price_voltages v
ORDER BY m.HP, v.VOLT;

-- The exhaust fan's VFD by the exhaust fan's HP and the job's voltage (the same drive, whoever powers it).
CREATE TABLE DFVFDKitPBO (
    HP    REAL,
    VOLT  TEXT COLLATE NOCASE,
    PRICE NUMERIC
);
CREATE UNIQUE INDEX DFVFDKitPBOKeys ON DFVFDKitPBO (HP, VOLT);

INSERT INTO DFVFDKitPBO (HP, VOLT, PRICE)
SELECT m.HP, v.VOLT, ROUND(m.Drive * v.DriveFactor)
FROM df_price_motor_sizes m CROSS JOIN df_price_voltages v
WHERE m.HP IN (1, 2, 3, 5, 7.5, 10, 15, 20, 25, 30)
ORDER BY m.HP, v.VOLT;

-- The kit that lets the unit power and control the exhaust fan's VFD, by the unit's motor HP, the exhaust
-- fan's HP and the voltage class (none for 208/1/60 and 575/3/60).
CREATE TABLE DFVFDKitPBU (
    HP    REAL,
    VFDHP REAL,
    VOLT  TEXT COLLATE NOCASE,
    PRICE NUMERIC
);
CREATE UNIQUE INDEX DFVFDKitPBUKeys ON DFVFDKitPBU (HP, VFDHP, VOLT);

INSERT INTO DFVFDKitPBU (HP, VFDHP, VOLT, PRICE)
WITH classes(VOLT, Factor) AS (VALUES ('460/3', 1.0), ('208-230/3', 1.05), ('230/1', 1.15))
SELECT u.HP, e.HP, c.VOLT, ROUND((240 + 18 * e.HP + 4 * u.HP) * c.Factor)
FROM df_price_motor_sizes u CROSS JOIN df_price_motor_sizes e CROSS JOIN classes c
WHERE e.HP IN (1, 2, 3, 5, 7.5, 10, 15, 20, 25, 30)
ORDER BY u.HP, e.HP, c.VOLT;

-- Starters for auxiliary motors by HP, voltage and kind (one starter, or two).
CREATE TABLE DFAuxMotorStarters (
    HP    REAL,
    VOLT  TEXT COLLATE NOCASE,
    TYPE  TEXT COLLATE NOCASE,
    PRICE NUMERIC
);
CREATE UNIQUE INDEX DFAuxMotorStartersKeys ON DFAuxMotorStarters (HP, VOLT, TYPE);

INSERT INTO DFAuxMotorStarters (HP, VOLT, TYPE, PRICE)
WITH kinds(TYPE, First, PerHP) AS (VALUES ('SINGLE', 315, 24), ('DUAL', 560, 44)),
    factors(VOLT, Factor) AS (VALUES
        ('208/3/60', 1.0), ('230/3/60', 1.0), ('460/3/60', 1.0), ('575/3/60', 1.15), ('208/1/60', 1.1),
        ('230/1/60', 1.1))
SELECT m.HP, f.VOLT, k.TYPE, ROUND((k.First + k.PerHP * m.HP) * f.Factor)
FROM df_price_motor_sizes m CROSS JOIN factors f CROSS JOIN kinds k
WHERE m.HP <= 7.5
ORDER BY m.HP, f.VOLT, k.TYPE;

DROP TABLE df_price_models;
DROP TABLE df_price_steps;
DROP TABLE df_price_motor_sizes;
DROP TABLE df_price_voltages;
