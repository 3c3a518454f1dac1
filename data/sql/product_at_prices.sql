-- The air-turnover price, part-number and weight tables of the product database: base units with the motor a
-- filter section needs, blower motors, disconnects, controls, housing options, filter sections and base
-- weights. The burner and train tables, shared with the indirect-fired line, are in product_id_burners.sql;
-- the air-turnover pricing reads their ATPARTNO column.
--
-- Prices are list prices in U.S. dollars; the program divides them by the rep's CanMult. Weights are pounds.
-- Every key column holds text, compared without regard to case, as the old database engine compared its
-- keys, except QtyMotors, a number: a motor HP is its plain decimal text ('7.5'), a heat type as the selection
-- writes it ('45-1.0'). Each table has a unique index over the keys the pricing looks a row up by, so a
-- lookup finds at most one row.
--
-- The prices are built from small ingredient tables, so that they stay consistent: a bigger blower, burner or
-- motor always costs and weighs more.

-- The TAR-Series: the blower wheel's diameter in inches, the number of blowers (and blower motors, the
-- model's fifth character) and the model's code in its part numbers.
CREATE TEMP TABLE at_models (Model TEXT PRIMARY KEY, Ord INTEGER, Diameter INTEGER, Blowers INTEGER, Code TEXT);
INSERT INTO at_models VALUES
    ('TAR-136', 1, 36, 1, 'A136'), ('TAR-148', 2, 48, 1, 'A148'), ('TAR-154', 3, 54, 1, 'A154'),
    ('TAR-236', 4, 36, 2, 'A236'), ('TAR-242', 5, 42, 2, 'A242'), ('TAR-248', 6, 48, 2, 'A248'),
    ('TAR-254', 7, 54, 2, 'A254'), ('TAR-260', 8, 60, 2, 'A260'), ('TAR-272', 9, 72, 2, 'A272');

-- The motor sizes (HP as the tables key them) in size order, with the premium ODP motor's price. Each size
-- names the next standard size, which a unit with a filter section takes: its fans work against the filters.
CREATE TEMP TABLE at_motor_sizes (HP TEXT PRIMARY KEY, Ord INTEGER, Horsepower REAL, Motor INTEGER, NextHP REAL);
INSERT INTO at_motor_sizes VALUES
    ('1', 1, 1, 330, 2), ('2', 2, 2, 420, 3), ('3', 3, 3, 510, 5), ('5', 4, 5, 680, 7.5),
    ('7.5', 5, 7.5, 930, 10), ('10', 6, 10, 1170, 15), ('15', 7, 15, 1640, NULL);

-- Every model variant the selection offers: the model and its heat type, the burner size in tens of MBH and
-- the motor HP joined by "-".
CREATE TEMP TABLE at_variant_keys (Ord INTEGER PRIMARY KEY, Model TEXT, HeatType TEXT);
INSERT INTO at_variant_keys (Model, HeatType) VALUES
    ('TAR-136', '45-1.0'), ('TAR-136', '45-2.0'), ('TAR-136', '45-3.0'), ('TAR-136', '75-2.0'),
    ('TAR-136', '75-3.0'),
    ('TAR-148', '45-3.0'), ('TAR-148', '75-3.0'),
    ('TAR-154', '100-3.0'), ('TAR-154', '100-5.0'), ('TAR-154', '100-7.5'), ('TAR-154', '125-3.0'),
    ('TAR-154', '125-5.0'), ('TAR-154', '125-7.5'), ('TAR-154', '45-3.0'), ('TAR-154', '45-5.0'),
    ('TAR-154', '45-7.5'), ('TAR-154', '75-3.0'), ('TAR-154', '75-5.0'), ('TAR-154', '75-7.5'),
    ('TAR-236', '100-1.0'), ('TAR-236', '100-2.0'), ('TAR-236', '100-3.0'), ('TAR-236', '45-1.0'),
    ('TAR-236', '45-2.0'), ('TAR-236', '45-3.0'), ('TAR-236', '75-1.0'), ('TAR-236', '75-2.0'),
    ('TAR-236', '75-3.0'),
    ('TAR-242', '100-2.0'), ('TAR-242', '100-3.0'), ('TAR-242', '125-2.0'), ('TAR-242', '125-3.0'),
    ('TAR-242', '75-2.0'), ('TAR-242', '75-3.0'),
    ('TAR-248', '100-3.0'), ('TAR-248', '100-5.0'), ('TAR-248', '125-3.0'), ('TAR-248', '125-5.0'),
    ('TAR-248', '150-3.0'), ('TAR-248', '150-5.0'), ('TAR-248', '175-3.0'), ('TAR-248', '175-5.0'),
    ('TAR-248', '75-3.0'), ('TAR-248', '75-5.0'),
    ('TAR-254', '150-5.0'), ('TAR-254', '150-7.5'), ('TAR-254', '175-5.0'), ('TAR-254', '175-7.5'),
    ('TAR-254', '225-5.0'), ('TAR-254', '225-7.5'), ('TAR-254', '250-5.0'), ('TAR-254', '250-7.5'),
    ('TAR-254', '300-5.0'), ('TAR-254', '300-7.5'),
    ('TAR-260', '250-7.5'), ('TAR-260', '250-5.0'), ('TAR-260', '300-7.5'), ('TAR-260', '300-5.0'),
    ('TAR-260', '400-7.5'), ('TAR-260', '400-5.0'),
    ('TAR-272', '250-10.0'), ('TAR-272', '250-7.5'), ('TAR-272', '300-10.0'), ('TAR-272', '300-7.5'),
    ('TAR-272', '400-10.0'), ('TAR-272', '400-7.5'), ('TAR-272', '450-10.0'), ('TAR-272', '450-7.5');

CREATE TEMP VIEW at_variants AS
SELECT k.Ord, k.Model, k.HeatType, m.Diameter, m.Blowers, m.Code,
       CAST(substr(k.HeatType, 1, instr(k.HeatType, '-') - 1) AS INTEGER) AS Burner,
       CAST(substr(k.HeatType, instr(k.HeatType, '-') + 1) AS REAL) AS Horsepower
FROM at_variant_keys k JOIN at_models m ON m.Model = k.Model;

-- Base units ---------------------------------------------------------------------------------------------------

-- One row per variant: the unit with its blowers, burner section and motors, and the motor HP the unit takes
-- with a filter section.
CREATE TABLE ATBaseUnit (
    Model    TEXT COLLATE NOCASE,
    HeatType TEXT COLLATE NOCASE,
    PRICE    NUMERIC,
    Part     TEXT,
    LargerHP NUMERIC
);
CREATE UNIQUE INDEX ATBaseUnitKeys ON ATBaseUnit (Model, HeatType);
INSERT INTO ATBaseUnit
SELECT v.Model, v.HeatType, 3000 + 120 * v.Diameter * v.Blowers + 14 * v.Burner + 260 * v.Horsepower * v.Blowers,
       v.Code || '-' || v.HeatType, s.NextHP
FROM at_variants v JOIN at_motor_sizes s ON s.Horsepower = v.Horsepower ORDER BY v.Ord;

-- Motors -------------------------------------------------------------------------------------------------------

-- The blower motors of a unit by HP and number of motors: single-phase standard efficiency, three-phase
-- premium efficiency and the 575-volt premium TEFC motor. The price is for all of the unit's motors.
CREATE TABLE ATMotors (
    HP            TEXT COLLATE NOCASE,
    QtyMotors     INTEGER,
    "1ODP-Std"    NUMERIC,
    "1TEFC-Std"   NUMERIC,
    "3ODP-Hi"     NUMERIC,
    "3TEFC-Hi"    NUMERIC,
    "5753TEFC-Hi" NUMERIC
);
CREATE UNIQUE INDEX ATMotorsKeys ON ATMotors (HP, QtyMotors);
INSERT INTO ATMotors
WITH counts(QtyMotors) AS (VALUES (1), (2))
SELECT s.HP, c.QtyMotors, ROUND(s.Motor * 1.22) * c.QtyMotors, ROUND(s.Motor * 1.36) * c.QtyMotors,
       s.Motor * c.QtyMotors, ROUND(s.Motor * 1.18) * c.QtyMotors, ROUND(s.Motor * 1.27) * c.QtyMotors
FROM at_motor_sizes s CROSS JOIN counts c ORDER BY c.QtyMotors, s.Ord;

-- The motors' part numbers by model and HP, under the price columns' names.
CREATE TABLE ATMotorParts (
    Model         TEXT COLLATE NOCASE,
    HP            TEXT COLLATE NOCASE,
    "1ODP-Std"    TEXT,
    "1TEFC-Std"   TEXT,
    "3ODP-Hi"     TEXT,
    "3TEFC-Hi"    TEXT,
    "5753TEFC-Hi" TEXT
);
CREATE UNIQUE INDEX ATMotorPartsKeys ON ATMotorParts (Model, HP);
INSERT INTO ATMotorParts
SELECT m.Model, s.HP, m.Code || '-M1ODPS-' || s.HP, m.Code || '-M1TEFCS-' || s.HP, m.Code || '-M3ODPP-' || s.HP,
       m.Code || '-M3TEFCP-' || s.HP, m.Code || '-M575TEFCP-' || s.HP
FROM at_models m CROSS JOIN at_motor_sizes s ORDER BY m.Ord, s.Ord;

-- Disconnects --------------------------------------------------------------------------------------------------

-- The fused disconnect of each voltage and motor HP for one motor and for two, mounted on the unit or shipped
-- loose; a single-phase motor draws more current and needs the larger switch.
CREATE TABLE ATDisconnect (
    VoltageHP               TEXT COLLATE NOCASE,
    "1MtrFusedPriceMounted" NUMERIC,
    Part1MtrFusedMounted    TEXT,
    "1MtrFusedPriceSL"      NUMERIC,
    Part1MtrFusedSL         TEXT,
    "2MtrFusedPriceMounted" NUMERIC,
    Part2MtrFusedMounted    TEXT,
    "2MtrFusedPriceSL"      NUMERIC,
    Part2MtrFusedSL         TEXT
);
CREATE UNIQUE INDEX ATDisconnectKeys ON ATDisconnect (VoltageHP);
INSERT INTO ATDisconnect
WITH voltages(Code, Ord, Factor) AS (VALUES
        ('2081', 1, 1.35), ('2083', 2, 1.15), ('2301', 3, 1.3), ('2303', 4, 1.12), ('4603', 5, 1.0),
        ('5753', 6, 1.05)),
     prices AS (
        SELECT v.Code, v.Ord AS VoltOrd, s.HP, s.Ord AS SizeOrd,
               ROUND((240 + 12 * s.Horsepower) * v.Factor) AS One, ROUND((410 + 21 * s.Horsepower) * v.Factor) AS Two
        FROM voltages v CROSS JOIN at_motor_sizes s)
SELECT Code || 'HP' || HP, One, 'ADS1-' || Code || '-' || HP || '-M', One - 55, 'ADS1-' || Code || '-' || HP || '-SL',
       Two, 'ADS2-' || Code || '-' || HP || '-M', Two - 80, 'ADS2-' || Code || '-' || HP || '-SL'
FROM prices ORDER BY VoltOrd, SizeOrd;

-- Controls -----------------------------------------------------------------------------------------------------

-- One price for every model. The interlock by which the exhaust fan starts the unit is standard.
CREATE TABLE ATControls (
    Option      TEXT COLLATE NOCASE,
    Price_Cntrl NUMERIC,
    Part        TEXT
);
CREATE UNIQUE INDEX ATControlsKeys ON ATControls (Option);
INSERT INTO ATControls (Option, Price_Cntrl, Part)
WITH controls(Option, Price) AS (VALUES
        -- remote panels: discharge temperature (8.1) and room temperature (8.5) by burner type
        ('8.1BO', 740), ('8.1OF', 1060), ('8.1TS', 1190), ('8.1MOD', 1460),
        ('8.5OF', 1120), ('8.5TS', 1250), ('8.5M1', 1530), ('8.5M2', 1750),
        -- night setback: occupied/unoccupied switch, mechanical and electronic time clocks
        ('9.0', 140), ('9.1', 255), ('9.2', 375),
        ('1A', 0), ('1B', 175), ('12.0', 165), ('14.0', 90), ('20.0', 220), ('21.0', 230), ('23.0', 200),
        ('27.0', 330), ('RBO', 115), ('RWU', 295), ('SDT', 610), ('COD', 565), ('CO2', 690))
SELECT Option, Price, 'AC-' || replace(Option, '.', '') FROM controls;

-- Housing options ----------------------------------------------------------------------------------------------

-- One row per variant: neoprene and spring pads under the unit, one 48-inch field-assembled extension, and
-- the stainless-steel secondary heat exchanger, which grows with the burner.
CREATE TABLE ATOptions (
    Model             TEXT COLLATE NOCASE,
    HeatType          TEXT COLLATE NOCASE,
    NeoPadPrice       NUMERIC,
    PartNeoPad        TEXT,
    SpringPadprice    NUMERIC,
    PartSpringPad     TEXT,
    "48ExtPrice"      NUMERIC,
    Part48Ext         TEXT,
    SSSecondaryPrice  NUMERIC,
    PartSSSecondary   TEXT
);
CREATE UNIQUE INDEX ATOptionsKeys ON ATOptions (Model, HeatType);
INSERT INTO ATOptions
SELECT Model, HeatType, 150 + 45 * Blowers + 3 * Diameter, Code || '-PDN', ROUND((150 + 45 * Blowers + 3 * Diameter) * 1.6),
       Code || '-PDS', 260 + 9 * Diameter * Blowers, Code || '-EXT48', 880 + 7 * Burner,
       Code || '-SS2-' || Burner
FROM at_variants ORDER BY Ord;

-- Filter sections ----------------------------------------------------------------------------------------------

-- A filter section around 2, 3 or 4 sides of the unit, with 30% pleated (PLTD) or polyester (POLY) filters.
CREATE TABLE ATFilters (
    MODEL      TEXT COLLATE NOCASE,
    QTYSIDES   TEXT COLLATE NOCASE,
    FILTERTYPE TEXT COLLATE NOCASE,
    PRICE      NUMERIC,
    PARTNO     TEXT
);
CREATE UNIQUE INDEX ATFiltersKeys ON ATFilters (MODEL, QTYSIDES, FILTERTYPE);
INSERT INTO ATFilters
WITH sides(Sides, Factor) AS (VALUES ('2', 1.0), ('3', 1.4), ('4', 1.8)),
     types(FilterType, Ord, Factor) AS (VALUES ('PLTD', 1, 1.15), ('POLY', 2, 1.0))
SELECT m.Model, s.Sides, t.FilterType, ROUND((600 + 12 * m.Diameter * m.Blowers) * s.Factor * t.Factor),
       m.Code || '-FS' || s.Sides || '-' || t.FilterType
FROM at_models m CROSS JOIN sides s CROSS JOIN types t ORDER BY m.Ord, s.Sides, t.Ord;

-- Weights ------------------------------------------------------------------------------------------------------

-- The unit's base weight in pounds, by variant.
CREATE TABLE ATWeights (
    Model      TEXT COLLATE NOCASE,
    HeatType   TEXT COLLATE NOCASE,
    BaseWeight NUMERIC
);
CREATE UNIQUE INDEX ATWeightsKeys ON ATWeights (Model, HeatType);
INSERT INTO ATWeights
SELECT Model, HeatType, 900 + 18 * Diameter * Blowers + 2 * Burner + 25 * Horsepower * Blowers
FROM at_variants ORDER BY Ord;
