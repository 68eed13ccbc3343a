#!/usr/bin/python3
"""The table benchmark's reference: the same computation as quorvane-cli table, in NumPy and
pandas, reading and writing the same CSV (each row as read, then value, unit and category of each
result and a hints column).

    table_reference.py CALCULATOR INPUT OUTPUT     CALCULATOR: bmi, ckd-epi-2021 or meld-3.0
"""
import sys

import numpy as np
import pandas as pd


def bmi(t):
    # kg and cm, the first units of the lists, in single precision as the program computes it: the
    # height in m is cm x 0.01
    w = t["weight"].to_numpy(np.float32)
    h = t["height"].to_numpy(np.float32) * np.float32(0.01)
    value = w / (h * h)
    # the text is the float's exact value to one decimal, and the category reads that text
    text = np.char.mod("%.1f", value.astype(np.float64))
    shown = text.astype(np.float64)
    bands = [shown < 18.5, shown < 25, shown < 30, shown < 35, shown < 40]
    names = ["Underweight (WHO adult class <18.5)", "Normal weight (WHO adult class 18.5\u201324.9)",
             "Overweight (WHO adult class 25.0\u201329.9)", "Obesity class I (WHO adult class 30.0\u201334.9)",
             "Obesity class II (WHO adult class 35.0\u201339.9)"]
    category = np.select(bands, names, "Obesity class III (WHO adult class \u226540)")
    return None, [("bmi", text, "kg/m2", category)]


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


def round_half_away(x):
    # C's round(), which the formulas use: halves away from zero (NumPy's round goes to even)
    return np.sign(x) * np.floor(np.abs(x) + 0.5)


def meld_3(t):
    # the first units of the lists: mg/dl, mmol/l, g/dl. The program reads a float and takes the
    # decimal it stands for; the cohort's numbers have one decimal, which float64 parses to the same.
    def number(column):
        return t[column].to_numpy(np.float64)

    bili, na, inr, cr, alb = (number(c) for c in ("bilirubin", "sodium", "inr", "creatinine", "albumin"))
    # Female and aged 12-17 both take the 1.33 (OPTN)
    female = t["sex"].str.lower().to_numpy() != "male"
    dialysis_column = next(c for c in t.columns if c.startswith("dialysis"))
    dialysis = t[dialysis_column].str.lower().isin(["on", "yes", "true", "1", "y"]).to_numpy()

    # MELD 3.0 (Kim 2021): bounds, then the equation in the program's order of operations
    b = np.clip(bili, 1.0, 1e9)
    n = np.clip(na, 125.0, 137.0)
    i = np.clip(inr, 1.0, 1e9)
    c = np.where(dialysis, 3.0, np.clip(cr, 1.0, 3.0))
    a = np.clip(alb, 1.5, 3.5)
    f = np.where(female, 1.33, 0.0)
    value = (f + 4.56 * np.log(b) + 0.82 * (137 - n) - 0.24 * (137 - n) * np.log(b) + 9.09 * np.log(i)
             + 11.14 * np.log(c) + 1.85 * (3.5 - a) - 1.83 * (3.5 - a) * np.log(c) + 6)
    meld3 = round_half_away(value)

    # MELD-Na (OPTN 2016): MELD(i) to a whole number of tenths, the sodium term from 12 on
    b = np.maximum(1.0, bili)
    i = np.maximum(1.0, inr)
    c = np.where(dialysis, 4.0, np.clip(cr, 1.0, 4.0))
    meld_i = round_half_away((0.957 * np.log(c) + 0.378 * np.log(b) + 1.120 * np.log(i) + 0.643) * 10)
    meld_na = round_half_away(np.where(meld_i < 12, meld_i,
                                       meld_i + 1.32 * (137 - n) - 0.033 * meld_i * (137 - n)))

    def allocation(shown):
        bands = [(shown >= -100) & (shown <= 5), (shown >= 41) & (shown <= 200)]
        return np.select(bands, ["Allocation uses 6 (OPTN)", "Allocation uses 40 (OPTN)"], "")

    return "%.0f", [("meld-3.0", meld3, "", allocation(meld3)), ("meld-na", meld_na, "", allocation(meld_na))]


def main():
    name, source, target = sys.argv[1:4]
    compute = {"bmi": bmi, "ckd-epi-2021": ckd_epi_2021, "meld-3.0": meld_3}[name]
    table = pd.read_csv(source, dtype=str, keep_default_na=False)
    number_format, results = compute(table)
    for column, value, unit, category in results:
        table[column] = value
        table[column + "_unit"] = unit
        table[column + "_category"] = category
    table["hints"] = ""
    # the line end of the generated cohort, which quorvane-cli keeps
    table.to_csv(target, index=False, float_format=number_format, lineterminator="\r\n")


if __name__ == "__main__":
    main()
