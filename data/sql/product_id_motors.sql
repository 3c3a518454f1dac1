-- The product database: the largest supply-fan motor each indirect-fired model can carry, which bounds the
-- larger motors the choice page offers for it. Each is one of the sizes for which the list is built (3, 5,
-- 7.5, 10, 15, 20, 30, 40, 50, 60 or 75 HP) and never below the largest motor the selection can pick for the
-- model: the one its brake horsepower needs at the top of its airflow window and at the highest total static
-- pressure its fan envelope allows (2.5 inches). The other models of a fan group share its largest motor.
CREATE TABLE MaxMotorSize (
    Model TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    MaxHP NUMERIC NOT NULL
);

INSERT INTO MaxMotorSize (Model, MaxHP)
VALUES
    ('TMA-35', 7.5),
    ('TMA-45', 7.5),
    ('TMA-50', 10),
    ('TMA-65', 10),
    ('TMA-75', 15),
    ('TMA-85', 15),
    ('TMA-100', 15),
    ('TMA-125', 30),
    ('TMA-150', 30),
    ('TMA-175', 30),
    ('TMA-200', 40),
    ('TMA-225', 40),
    ('TMA-250', 50),
    ('TMA-275', 50),
    ('TMA-300', 50),
    ('TMA-350', 75),
    ('TMA-400', 75),
    ('TMA-450', 75);
