-- The shipping weights of the direct-fired models and their weighed options, in pounds.
--
-- One row per model. The weights grow with the model: each is the T-350's weight of the item times the
-- model's factor, rounded to a whole pound. Every column holds a weight for every model, also for an item a
-- model is not offered with, so a weight is never missing from a total.
CREATE TABLE DFWeights (
    Model                 TEXT COLLATE NOCASE,
    BaseWeight            REAL,
    FilterWeight          REAL,
    HoodWeight            REAL,
    InletDamperWeight     REAL,
    DischargeDamperWeight REAL,
    OneWayHeadWeight      REAL,
    ThreeWayHeadWeight    REAL,
    SplashPlateWeight     REAL,
    SuspensionWeight      REAL,
    StandWeight           REAL,
    Stand53Weight         REAL,
    Legs24Weight          REAL,
    Legs36Weight          REAL,
    Legs46Weight          REAL,
    Legs48Weight          REAL,
    Legs60Weight          REAL,
    Legs72Weight          REAL,
    Legs84Weight          REAL,
    Legs96Weight          REAL
);
CREATE UNIQUE INDEX DFWeightsKeys ON DFWeights (Model);

INSERT INTO DFWeights
WITH factors(Model, Factor) AS (VALUES
        ('T-350', 1.0), ('T-650', 1.45), ('T-1000', 1.95), ('T-2000', 2.9), ('T-3000', 4.2), ('T-4000', 6.3),
        ('T-5000', 7.8))
SELECT Model, ROUND(760 * Factor), ROUND(95 * Factor), ROUND(110 * Factor), ROUND(45 * Factor),
       ROUND(40 * Factor), ROUND(60 * Factor), ROUND(75 * Factor), ROUND(35 * Factor), ROUND(140 * Factor),
       ROUND(210 * Factor), ROUND(260 * Factor), ROUND(70 * Factor), ROUND(80 * Factor), ROUND(90 * Factor),
       ROUND(95 * Factor), ROUND(105 * Factor), ROUND(115 * Factor), ROUND(125 * Factor), ROUND(135 * Factor)
FROM factors;
