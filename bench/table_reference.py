#!/usr/bin/python3
"""The table benchmark's reference: the same computation as quorvane-cli table, in NumPy and
pandas, reading and writing the same CSV (each row as read, then value, unit and category of each
result and a hints column).

    table_reference.py CALCULATOR INPUT OUTPUT     CALCULATOR: bmi or ckd-epi-2021
"""
import sys

import numpy as np
import pandas as pd


def bmi(t):
    # kg and cm, the first units of the lists
    w = t["weight"].to_numpy(np.float32)
    h = t["height"].to_numpy(np.float32) / np.float32(100)
    value = w / (h * h)
    shown = np.round(value, 1)
    bands = [shown < 18.5, shown < 25, shown < 30, shown < 35, shown < 40]
    names = ["Underweight (WHO adult class <18.5)", "Normal weight (WHO adult class 18.5\u201324.9)",
             "Overweight (WHO adult class 25.0\u201329.9)", "Obesity class I (WHO adult class 30.0\u201334.9)",
             "Obesity class II (WHO adult class 35.0\u201339.9)"]
    category = np.select(bands, names, "Obesity class III (WHO adult class \u226540)")
    return "%.1f", [("bmi", shown, "kg/m2", category)]


def ckd_epi_2021(t):
    # creatinine in umol/l, the first unit of its list
    female = t["sex"].str.lower().to_numpy() == "female"
    scr = t["creatinine"].to_numpy(np.float64) * 0.0113122175
    age = t["age"].to_numpy(np.float64)
    kappa = np.where(female, 0.7, 0.9)
    alpha = np.where(female, -0.241, -0.302)
    ratio = scr / kappa
    egfr = (142.0 * np.minimum(ratio, 1.0) ** alpha * np.maximum(ratio, 1.0) ** -1.200 * 0.9938 ** age
            * np.where(female, 1.012, 1.0))
    shown = np.round(egfr)
    bands = [shown >= 90, shown >= 60, shown >= 45, shown >= 30, shown >= 15]
    names = ["KDIGO G1: normal or high", "KDIGO G2: mildly decreased", "KDIGO G3a: mildly to moderately decreased",
             "KDIGO G3b: moderately to severely decreased", "KDIGO G4: severely decreased"]
    category = np.select(bands, names, "KDIGO G5: kidney failure")
    return "%.0f", [("egfr", shown, "ml/min/1.73m2", category), ("kdigo", "", "", "")]


def main():
    name, source, target = sys.argv[1:4]
    compute = {"bmi": bmi, "ckd-epi-2021": ckd_epi_2021}[name]
    table = pd.read_csv(source, dtype=str, keep_default_na=False)
    number_format, results = compute(table)
    for column, value, unit, category in results:
        table[column] = value
        table[column + "_unit"] = unit
        table[column + "_category"] = category
    table["hints"] = ""
    table.to_csv(target, index=False, float_format=number_format)


if __name__ == "__main__":
    main()
