-- The shipping weights of the indirect-fired models, their weighed options and motors, in pounds. Built from
-- the ingredient tables of product_id_prices.sql, which runs before this file.
--
-- Every key column holds text, compared without regard to case; each table has a unique index over its key.

-- One row per model: each weight is the TMA-35's plus a step per size. Every column holds a weight for every
-- model, so a weight is never missing from a total.
CREATE TABLE IDWeights (
    Model                   TEXT COLLATE NOCASE,
    HeatExchWeight          REAL,
    BlowerWeight            REAL,
    CoilSectionWeight       REAL,
    VBFilterWeight          REAL,
    HoodWeight              REAL,
    WeatherizeWeight        REAL,
    InletDamperWeight       REAL,
    DischargeDamperWeight   REAL,
    CurbWeight              REAL,
    CurbExtraWeight         REAL,
    ServicePlatformWeight   REAL,
    ServicePlatformAddWeight REAL,
    MixingBoxWeight         REAL,
    MountingStandWeight     REAL,
    DDDischargeLouverWeight REAL,
    DischargePlenumWeight   REAL,
    GasBurnerWeight         REAL,
    OilBurnerWeight         REAL,
    CombBurnerWeight        REAL
);
CREATE UNIQUE INDEX IDWeightsKeys ON IDWeights (Model);
INSERT INTO IDWeights
SELECT Model, 950 + 260 * Size, 420 + 110 * Size, 380 + 70 * Size, 140 + 28 * Size, 110 + 22 * Size,
       45 + 6 * Size, 60 + 11 * Size, 65 + 12 * Size, 260 + 45 * Size, 85 + 14 * Size, 310 + 40 * Size,
       95 + 12 * Size, 340 + 62 * Size, 420 + 70 * Size, 70 + 12 * Size, 180 + 30 * Size, 140 + 24 * Size,
       175 + 28 * Size, 210 + 34 * Size
FROM id_models ORDER BY Size;

-- The supply-fan motor by HP.
CREATE TABLE IDMotorWeight (
    hp     TEXT COLLATE NOCASE,
    Weight REAL
);
CREATE UNIQUE INDEX IDMotorWeightKeys ON IDMotorWeight (hp);
INSERT INTO IDMotorWeight
WITH weights(hp, Weight) AS (VALUES
        ('1', 38), ('1.5', 45), ('2', 52), ('3', 68), ('5', 92), ('7.5', 128), ('10', 160), ('15', 230),
        ('20', 290), ('25', 345), ('30', 410), ('40', 520), ('50', 615), ('60', 740), ('75', 880),
        ('100', 1150))
SELECT w.hp, w.Weight FROM weights w JOIN id_motor_sizes m ON m.hp = w.hp ORDER BY m.Ord;

-- A high-efficiency filter section by its weight filter model, with its oversize inlet hood and oversize
-- motorized inlet damper. The smallest filter model is weighed as the FQS-07.
CREATE TABLE HEFilterWeights (
    FilterModel          TEXT COLLATE NOCASE,
    FilterWeight         REAL,
    OversizeFAHoodWeight REAL,
    OversizeDamperWeight REAL
);
CREATE UNIQUE INDEX HEFilterWeightsKeys ON HEFilterWeights (FilterModel);
INSERT INTO HEFilterWeights
SELECT FilterModel, 180 + 45 * Ord, 120 + 30 * Ord, 70 + 18 * Ord FROM id_filter_models
WHERE FilterModel <> 'FQS-04' ORDER BY Ord;
