-- The indirect-fired price and part-number tables of the product database: base units, motors, drives,
-- disconnects, controls, housing, airflow and filter options. Each price table has a part-number table or
-- column beside it; the burner and train tables, shared with the air-turnover line, are in
-- product_id_burners.sql.
--
-- Prices are list prices in U.S. dollars; the program divides them by the rep's CanMult. A price of -9 marks
-- an option that is standard on the model ("Std").
-- Every key column holds text, compared without regard to case, as the old database engine compared its
-- keys: a motor HP is its plain decimal text ('7.5'). Each table has a unique index over the keys the pricing
-- looks a row up by, so a lookup finds at most one row.
--
-- The prices are built from small ingredient tables, so that they stay consistent: a bigger model, a larger
-- motor and a larger filter model always cost more.

-- The TMA-Series in size order: the index (0 to 17) that scales the per-model prices, the model's code in
-- its part numbers, and the airflow window (CFM) in which the selection offers it.
CREATE TEMP TABLE id_models (Model TEXT PRIMARY KEY, Size INTEGER, Code TEXT, LowCFM INTEGER, HighCFM INTEGER);
INSERT INTO id_models VALUES
    ('TMA-35', 0, 'T035', 3500, 6000), ('TMA-45', 1, 'T045', 3500, 6000), ('TMA-50', 2, 'T050', 4000, 8000),
    ('TMA-65', 3, 'T065', 4000, 8000), ('TMA-75', 4, 'T075', 6000, 12000), ('TMA-85', 5, 'T085', 6000, 12000),
    ('TMA-100', 6, 'T100', 6000, 12000), ('TMA-125', 7, 'T125', 10000, 18000),
    ('TMA-150', 8, 'T150', 13000, 24000), ('TMA-175', 9, 'T175', 13000, 24000),
    ('TMA-200', 10, 'T200', 21000, 37000), ('TMA-225', 11, 'T225', 21000, 37000),
    ('TMA-250', 12, 'T250', 21000, 45000), ('TMA-275', 13, 'T275', 21000, 45000),
    ('TMA-300', 14, 'T300', 30000, 45000), ('TMA-350', 15, 'T350', 35000, 57000),
    ('TMA-400', 16, 'T400', 35000, 57000), ('TMA-450', 17, 'T450', 35000, 57000);

-- The motor sizes (HP as the tables key them) with the premium ODP motor's price and the price of its
-- adjustable drive.
CREATE TEMP TABLE id_motor_sizes (hp TEXT PRIMARY KEY, Ord INTEGER, Horsepower REAL, Motor INTEGER, Drive INTEGER);
INSERT INTO id_motor_sizes VALUES
    ('1', 1, 1, 410, 1120), ('1.5', 2, 1.5, 470, 1190), ('2', 3, 2, 530, 1260), ('3', 4, 3, 630, 1390),
    ('5', 5, 5, 800, 1640), ('7.5', 6, 7.5, 1080, 1960), ('10', 7, 10, 1350, 2330), ('15', 8, 15, 1880, 3010),
    ('20', 9, 20, 2370, 3640), ('25', 10, 25, 2860, 4290), ('30', 11, 30, 3330, 4880), ('40', 12, 40, 4340, 6150),
    ('50', 13, 50, 5270, 7420), ('60', 14, 60, 6250, 8730), ('75', 15, 75, 7700, 10480),
    ('100', 16, 100, 10150, 13800);

-- Base units ---------------------------------------------------------------------------------------------------

-- The heat exchanger and the blower of each model; one part number for the horizontal unit and one for the
-- upright unit.
CREATE TABLE IDBaseUnit (
    Model          TEXT COLLATE NOCASE,
    HeatExchanger  NUMERIC,
    Blower         NUMERIC,
    PartHorizontal TEXT,
    PartVertical   TEXT
);
CREATE UNIQUE INDEX IDBaseUnitKeys ON IDBaseUnit (Model);
INSERT INTO IDBaseUnit
SELECT Model, 3800 + 46 * CAST(substr(Model, 5) AS INTEGER), 1450 + 310 * Size, Code || '-BU-H', Code || '-BU-V'
FROM id_models ORDER BY Size;

-- Motors and drives --------------------------------------------------------------------------------------------

-- The supply-fan motors by HP: single-phase standard efficiency, three-phase premium efficiency, the 575-volt
-- premium TEFC motor, and the adjustable drive of the size. IDMotorParts holds the part numbers under the
-- same column names.
CREATE TABLE IDMotors (
    hp            TEXT COLLATE NOCASE,
    "1ODP-Std"    NUMERIC,
    "1TEFC-Std"   NUMERIC,
    "3ODP-Hi"     NUMERIC,
    "3TEFC-Hi"    NUMERIC,
    "5753TEFC-Hi" NUMERIC,
    "Adj Drives"  NUMERIC
);
CREATE UNIQUE INDEX IDMotorsKeys ON IDMotors (hp);
INSERT INTO IDMotors
SELECT hp, ROUND(Motor * 1.22), ROUND(Motor * 1.36), Motor, ROUND(Motor * 1.18), ROUND(Motor * 1.27), Drive
FROM id_motor_sizes ORDER BY Ord;

CREATE TABLE IDMotorParts (
    hp            TEXT COLLATE NOCASE,
    "1ODP-Std"    TEXT,
    "1TEFC-Std"   TEXT,
    "3ODP-Hi"     TEXT,
    "3TEFC-Hi"    TEXT,
    "5753TEFC-Hi" TEXT,
    "Adj Drives"  TEXT
);
CREATE UNIQUE INDEX IDMotorPartsKeys ON IDMotorParts (hp);
INSERT INTO IDMotorParts
SELECT hp, 'M1ODPS-' || hp, 'M1TEFCS-' || hp, 'M3ODPP-' || hp, 'M3TEFCP-' || hp, 'M575TEFCP-' || hp,
       'VFD-' || hp
FROM id_motor_sizes ORDER BY Ord;

-- The fused disconnect of each voltage and motor HP, mounted on the unit or shipped loose; a single-phase
-- motor draws more current and needs the larger switch.
CREATE TABLE IDDisconnect (
    VoltageHP         TEXT COLLATE NOCASE,
    FusedPriceMounted NUMERIC,
    PartMounted       TEXT,
    FusedPriceSL      NUMERIC,
    PartSL            TEXT
);
CREATE UNIQUE INDEX IDDisconnectKeys ON IDDisconnect (VoltageHP);
INSERT INTO IDDisconnect
WITH voltages(Code, Ord, Factor) AS (VALUES
        ('2081', 1, 1.35), ('2083', 2, 1.15), ('2301', 3, 1.3), ('2303', 4, 1.12), ('4603', 5, 1.0),
        ('5753', 6, 1.05))
SELECT v.Code || 'HP' || m.hp, ROUND((260 + 13.5 * m.Horsepower) * v.Factor), 'DS' || v.Code || '-' || m.hp || '-M',
       ROUND((260 + 13.5 * m.Horsepower) * v.Factor) - 60, 'DS' || v.Code || '-' || m.hp || '-SL'
FROM voltages v CROSS JOIN id_motor_sizes m ORDER BY v.Ord, m.Ord;

-- Controls -----------------------------------------------------------------------------------------------------

-- One price for every model. The interlock by which the exhaust fan starts the unit is standard. Every option
-- has a part number of its own: the burner's outdoor thermostat (3.0) and the mixing-box economizer (30),
-- whose codes read alike without their points, are told apart.
CREATE TABLE IDControls (
    Option      TEXT COLLATE NOCASE,
    Price_Cntrl NUMERIC,
    PartCtrl    TEXT
);
CREATE UNIQUE INDEX IDControlsKeys ON IDControls (Option);
INSERT INTO IDControls (Option, Price_Cntrl, PartCtrl) VALUES
    -- remote panels: discharge temperature (8.1) and room temperature (8.5) by burner type
    ('8.1BO', 780, 'C-81BO'), ('8.1OF', 1120, 'C-81OF'), ('8.1TS', 1260, 'C-81TS'), ('8.1MOD', 1540, 'C-81MOD'),
    ('8.5OF', 1180, 'C-85OF'), ('8.5TS', 1320, 'C-85TS'), ('8.5M1', 1610, 'C-85M1'), ('8.5M2', 1840, 'C-85M2'),
    -- night setback: occupied/unoccupied switch, mechanical and electronic time clocks
    ('9.0', 145, 'C-90'), ('9.1', 265, 'C-91'), ('9.2', 390, 'C-92'),
    ('1A', 0, 'C-1A'), ('1B', 185, 'C-1B'), ('3.0', 220, 'C-30'), ('12.0', 175, 'C-120'), ('14.0', 95, 'C-140'),
    ('18.0', 410, 'C-180'), ('20.0', 230, 'C-200'), ('21.0', 240, 'C-210'), ('22.0', 160, 'C-220'),
    ('23.0', 210, 'C-230'), ('27.0', 350, 'C-270'), ('30', 1450, 'C-30ECON'),
    ('MSL', 260, 'C-MSL'), ('MAI', 340, 'C-MAI'), ('RBO', 120, 'C-RBO'), ('RWU', 310, 'C-RWU'),
    ('SDT', 640, 'C-SDT'), ('COD', 590, 'C-COD'), ('CO2', 720, 'C-CO2'),
    ('PPGSL', 480, 'C-PPGSL'), ('PPGMTD', 690, 'C-PPGMTD');

-- Housing options ----------------------------------------------------------------------------------------------

-- One row per model: each option's price (the price of the TMA-35 plus a step per size), and a per-section
-- price for the options that cover the unit's extra sections. Weatherizing heat comes with the four
-- smallest models and the pitched roof with the two smallest.
CREATE TABLE IDHousing (
    Model                    TEXT COLLATE NOCASE,
    Curb16Price              NUMERIC,
    Curb16extraprice         NUMERIC,
    Curb24price              NUMERIC,
    Curb24extraprice         NUMERIC,
    CurbShipAheadPrice       NUMERIC,
    CurbAngleOnlyPrice       NUMERIC,
    CurbAngleOnlyExtraPrice  NUMERIC,
    ServicePlatformPrice     NUMERIC,
    serviceplatformsectionprice NUMERIC,
    InsulPrice               NUMERIC,
    InsulExtraPrice          NUMERIC,
    NeopreneHangerprice      NUMERIC,
    NeopreneHangerExtraPrice NUMERIC,
    SpringHangerprice        NUMERIC,
    SpringHangerExtraPrice   NUMERIC,
    NeoprenePadprice         NUMERIC,
    NeoprenePadExtraPrice    NUMERIC,
    SpringPadprice           NUMERIC,
    SpringPadExtraPrice      NUMERIC,
    WafflePadHEBprice        NUMERIC,
    WafflePadFiltPrice       NUMERIC,
    WafflePadMixBoxPrice     NUMERIC,
    LubeLinesPrice           NUMERIC,
    PitchedRoofPrice         NUMERIC,
    MountingStandPrice       NUMERIC,
    WeatherizingHeatPrice    NUMERIC
);
CREATE UNIQUE INDEX IDHousingKeys ON IDHousing (Model);
INSERT INTO IDHousing
SELECT Model, 980 + 140 * Size, 260 + 36 * Size, 1240 + 170 * Size, 330 + 44 * Size, 420 + 30 * Size,
       540 + 70 * Size, 150 + 20 * Size, 2650 + 260 * Size, 780 + 80 * Size, 620 + 95 * Size, 240 + 35 * Size,
       310 + 30 * Size, 95 + 10 * Size, 520 + 48 * Size, 160 + 15 * Size, 280 + 28 * Size, 90 + 9 * Size,
       470 + 44 * Size, 145 + 14 * Size, 120 + 14 * Size, 55 + 6 * Size, 65 + 7 * Size, 190 + 22 * Size,
       CASE WHEN Size <= 1 THEN -9 ELSE 880 + 120 * Size END, 1150 + 150 * Size,
       CASE WHEN Size <= 3 THEN -9 ELSE 640 + 55 * Size END
FROM id_models ORDER BY Size;

CREATE TABLE IDHousingPart (
    Model                  TEXT COLLATE NOCASE,
    Curb16                 TEXT,
    Curb16Extra            TEXT,
    Curb24                 TEXT,
    Curb24Extra            TEXT,
    CurbShipAhead          TEXT,
    CurbAngleOnly          TEXT,
    CurbAngleOnlyExtra     TEXT,
    ServicePlatform        TEXT,
    ServicePlatformSection TEXT,
    Insul                  TEXT,
    InsulExtra             TEXT,
    NeopreneHanger         TEXT,
    NeopreneHangerExtra    TEXT,
    SpringHanger           TEXT,
    SpringHangerExtra      TEXT,
    NeoprenePad            TEXT,
    NeoprenePadExtra       TEXT,
    SpringPad              TEXT,
    SpringPadExtra         TEXT,
    WafflePadHEB           TEXT,
    WafflePadFilt          TEXT,
    WafflePadMixBox        TEXT,
    LubeLines              TEXT,
    PitchedRoof            TEXT,
    MountingStand          TEXT,
    WeatherizingHeat       TEXT
);
CREATE UNIQUE INDEX IDHousingPartKeys ON IDHousingPart (Model);
INSERT INTO IDHousingPart
SELECT Model, Code || '-CB16', Code || '-CB16X', Code || '-CB24', Code || '-CB24X', Code || '-CBSA',
       Code || '-CBAO', Code || '-CBAOX', Code || '-SP', Code || '-SPX', Code || '-INS', Code || '-INSX',
       Code || '-HGN', Code || '-HGNX', Code || '-HGS', Code || '-HGSX', Code || '-PDN', Code || '-PDNX',
       Code || '-PDS', Code || '-PDSX', Code || '-WPH', Code || '-WPF', Code || '-WPM', Code || '-LUBE',
       Code || '-PROOF', Code || '-STAND', Code || '-WTHR'
FROM id_models ORDER BY Size;

-- Airflow options ----------------------------------------------------------------------------------------------

-- One row per model, with a part number for every option in IDAirFlowPart.
CREATE TABLE IDAirFlow (
    Model                     TEXT COLLATE NOCASE,
    HoodwBirdscreenPrice      NUMERIC,
    InletDampPrice            NUMERIC,
    InletDampLowLeakPrice     NUMERIC,
    DischargeDampPrice        NUMERIC,
    DischargeDampLowLeakPrice NUMERIC,
    SSSecondaryPrice          NUMERIC,
    DDLouverPrice             NUMERIC,
    DischPlenum4WayPrice      NUMERIC,
    DischPlenum3WayPrice      NUMERIC,
    MixingBoxPrice            NUMERIC,
    MixingBoxLLPrice          NUMERIC
);
CREATE UNIQUE INDEX IDAirFlowKeys ON IDAirFlow (Model);
INSERT INTO IDAirFlow
SELECT Model, 720 + 110 * Size, 560 + 85 * Size, 840 + 120 * Size, 590 + 88 * Size, 880 + 125 * Size,
       1850 + 240 * Size, 480 + 70 * Size, 1380 + 160 * Size, 1190 + 140 * Size, 1650 + 210 * Size,
       2240 + 280 * Size
FROM id_models ORDER BY Size;

CREATE TABLE IDAirFlowPart (
    Model                TEXT COLLATE NOCASE,
    HoodwBirdscreen      TEXT,
    InletDamp            TEXT,
    InletDampLowLeak     TEXT,
    DischargeDamp        TEXT,
    DischargeDampLowLeak TEXT,
    SSSecondary          TEXT,
    DDLouver             TEXT,
    DischPlenum4Way      TEXT,
    DischPlenum3Way      TEXT,
    MixingBox            TEXT,
    MixingBoxLL          TEXT
);
CREATE UNIQUE INDEX IDAirFlowPartKeys ON IDAirFlowPart (Model);
INSERT INTO IDAirFlowPart
SELECT Model, Code || '-HOOD', Code || '-IDMP', Code || '-IDLL', Code || '-DDMP', Code || '-DDLL',
       Code || '-SS2', Code || '-DDL', Code || '-DP4', Code || '-DP3', Code || '-MB', Code || '-MBLL'
FROM id_models ORDER BY Size;

-- Filters ------------------------------------------------------------------------------------------------------

-- The high-efficiency filter models by the airflow band (upper bound, CFM) the pricing picks them for.
CREATE TEMP TABLE id_filter_models (FilterModel TEXT PRIMARY KEY, Ord INTEGER, LowCFM INTEGER, HighCFM INTEGER);
INSERT INTO id_filter_models VALUES
    ('FQS-04', 0, 0, 3300), ('FQS-06', 1, 3300, 5550), ('FQS-07', 2, 5550, 6000), ('FQS-12', 3, 6000, 10000),
    ('FQS-15', 4, 10000, 12000), ('FQS-20', 5, 12000, 16000), ('FQS-25', 6, 16000, 20000),
    ('FQS-27', 7, 20000, 22000), ('FQS-42', 8, 22000, 29000), ('FQS-54', 9, 29000, 37500),
    ('FQS-63', 10, 37500, 51000);

-- A model's filter models: those of the bands its airflow window reaches, and the smallest one on the two
-- smallest models. Its first row (the smallest filter model) also prices its standard filter sections and
-- extra filter sets, which every row of the model repeats.
CREATE TEMP VIEW id_model_filters AS
SELECT m.Model, m.Size, m.Code, f.FilterModel, f.Ord
FROM id_models m JOIN id_filter_models f
    ON (m.LowCFM <= f.HighCFM AND m.HighCFM > f.LowCFM) OR (f.FilterModel = 'FQS-04' AND m.Size <= 1);

CREATE TABLE IDFilters (
    Model                TEXT COLLATE NOCASE,
    FilterModel          TEXT COLLATE NOCASE,
    FilterPermanentPrice NUMERIC,
    Filter30PleatedPrice NUMERIC,
    Filter30PolyPrice    NUMERIC,
    FilterBag60          NUMERIC,
    FilterBag90          NUMERIC,
    FilterCartridge      NUMERIC,
    OversizeFAHood       NUMERIC,
    OversizeDamper       NUMERIC,
    FilterExtraPerm      NUMERIC,
    FilterExtrapleat     NUMERIC,
    FilterExtraPoly      NUMERIC
);
CREATE UNIQUE INDEX IDFiltersKeys ON IDFilters (Model, FilterModel);
INSERT INTO IDFilters
SELECT Model, FilterModel, 540 + 60 * Size, 610 + 68 * Size, 580 + 64 * Size, 1250 + 380 * Ord + 25 * Size,
       ROUND((1250 + 380 * Ord + 25 * Size) * 1.35), ROUND((1250 + 380 * Ord + 25 * Size) * 1.6),
       900 + 160 * Ord + 30 * Size, 700 + 130 * Ord + 25 * Size, 260 + 30 * Size, 150 + 18 * Size,
       120 + 15 * Size
FROM id_model_filters ORDER BY Size, Ord;

CREATE TABLE IDFilterPart (
    Model            TEXT COLLATE NOCASE,
    FilterModel      TEXT COLLATE NOCASE,
    FilterPermanent  TEXT,
    Filter30Pleated  TEXT,
    Filter30Poly     TEXT,
    FilterBag60      TEXT,
    FilterBag90      TEXT,
    FilterCartridge  TEXT,
    OversizeFAHood   TEXT,
    OversizeDamper   TEXT,
    FilterExtraPerm  TEXT,
    FilterExtrapleat TEXT,
    FilterExtraPoly  TEXT
);
CREATE UNIQUE INDEX IDFilterPartKeys ON IDFilterPart (Model, FilterModel);
INSERT INTO IDFilterPart
SELECT Model, FilterModel, Code || '-FPERM', Code || '-FPLT', Code || '-FPOLY',
       Code || '-' || FilterModel || '-B60', Code || '-' || FilterModel || '-B90',
       Code || '-' || FilterModel || '-CRT', Code || '-' || FilterModel || '-OSH',
       Code || '-' || FilterModel || '-OSD', Code || '-XPERM', Code || '-XPLT', Code || '-XPOLY'
FROM id_model_filters ORDER BY Size, Ord;
