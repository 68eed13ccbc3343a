<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChildrenGfr</name>
    <message>
        <source>Sex is not picked: CKiD U25 needs Male or Female.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEkfc</name>
    <message>
        <source>EKFC holds from 2 years of age: no eGFR (see the page for infants).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFreeWaterDeficit</name>
    <message>
        <source>Infusate is not picked: no change per litre.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHTML</name>
    <message>
        <source>Interpretation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHtmlViewDlg</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpretation page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page is available in English only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKidneyFailureRisk</name>
    <message>
        <source>Region is not picked: pick North America or Elsewhere (the baseline risk differs).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The equation is for eGFR below 60 (CKD G3 to G5): check the risk against the page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget this patient&apos;s values and results and start a new patient?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNumberPad</name>
    <message>
        <source>Number pad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPropertiesDlg</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CQuorvaneView</name>
    <message>
        <source>Calculators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The catalogue cannot be saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program folder %1 does not exist; using the default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue %1 is open in another Quorvane (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 %2 cannot be used: %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forms show no background picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>icon skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list shows no pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 This window&apos;s changes are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSkinsSelection</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently using</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculatorForm</name>
    <message>
        <source>Hints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not shown: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of date: an input changed after Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not picked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inputs on screen changed after this result was calculated; the inputs listed are those it was calculated from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing calculated yet: choose Calculate first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of date: an input changed after this Calculate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BSA is missing: the cardiac index needs it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance in ml/min, not normalised: no BSA.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No age: the date of birth is after the date of calculation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systolic is below diastolic: no result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate and RR disagree: give one of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate or RR is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 read as %3 %4; the unit list now shows %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 read as %3 %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The units here are %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 is too large to calculate with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is 0: a result needs it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 read as %3 (decimal comma).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Absolute Neutrophil Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowable Blood Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alveolar Arterial Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anion Gap (Albumin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anthropometric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basal Energy Expenditure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Surface Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHA2DS2-VASc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURB-65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcium metabolism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cardiac output (Fick)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cardiology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Calcium (Albumin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Sodium (Glucose)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Sodium (Lipids)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Sodium (Protein)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creatinine Clearance (Measured)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Care</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrolytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Clearance of Creatinine (Cockroft)</source>
        <translation>Estimated Clearance of Creatinine (Cockcroft)</translation>
    </message>
    <message>
        <source>FEUrea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractional Excretion of Sodium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GFR (Levey 4 Variable Equation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GFR (Levey 6 Variable Equation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HAS-BLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEART Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hematology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal Body Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Arterial Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metabolism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microalbuminuria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nephrology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERC Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaO2 FiO2 Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma Osmolar Gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted Body Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulmonology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTc (Four Formulas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resting Energy (Mifflin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serum Anion Gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Anion Gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wells Score (DVT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wells Score (PE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFR (CKD-EPI 2021)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFR (Cystatin C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qSOFA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child-Pugh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glasgow Coma Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hepatology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MELD 3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEWS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neurology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOFA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected PaCO2 (Winter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Water Deficit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kidney Failure Risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFR (Children)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFR (EKFC)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Check the inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High, mild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High, moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High, severe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-AG acidosis + metabolic alkalosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-AG acidosis alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High: correct modifiable factors (Pisters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDIGO A1: normal to mildly increased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDIGO A2: moderately increased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDIGO A3: severely increased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDIGO G1: normal or high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDIGO G2: mildly decreased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDIGO G3a: mildly to moderately decreased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDIGO G3b: moderately to severely decreased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDIGO G4: severely decreased</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDIGO G5: kidney failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low severity: home treatment may suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mixed high- and normal-AG acidosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate: consider hospital treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal-AG (hyperchloraemic) acidosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2 %: indeterminate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above %1 %: suggests tubular injury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above %1 ms: high torsade risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above %1 s: high torsade risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above the ARDS range (&gt;%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticoagulation recommended (ESC %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anticoagulation to be considered (ESC %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At or above the septic shock target of %1 mmHg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below %1 %: suggests prerenal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below %1; not a screen on its own (SSC %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below the septic shock target of %1 mmHg (SSC %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVT likely (Wells %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVT unlikely (Wells %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosing band %1–%2: mild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosing band %1–%2: moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosing band %1–%2: severe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosing band &lt;%1: kidney failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dosing band ≥%1 ml/min: normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High (above %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High (above %1–%2 mmol/l)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High probability; PE likely (Wells %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High: early invasive care (Six %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher risk of a poor outcome (Sepsis-%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indeterminate (%1–%2 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low (below %1–%2 mmol/l)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low probability; PE unlikely (Wells %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low risk: early discharge (Six %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low risk: no anticoagulation (ESC %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low risk: no anticoagulation for this score (ESC %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low, mild (%1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low, moderate (%1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low, profound (&lt;%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mild ARDS range (%1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mild neutropenia (%1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate ARDS range (%1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate neutropenia (%1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate probability; PE likely (Wells %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate probability; PE unlikely (Wells %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate: clinical observation (Six %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No neutropenia (≥%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal (%1–%2 mmol/l)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal (%1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal (men &lt;%1, women &lt;%2 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal (men &lt;%1, women &lt;%2 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal for age (age/%1 + %2 kPa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal only from age %1 (age/%2 + %3 kPa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal only from age %1 (age/%2 + %3 mmHg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal weight (WHO adult class %1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not high: high is %1 or more (Pisters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not raised (%1 or less)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obesity class I (WHO adult class %1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obesity class II (WHO adult class %1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obesity class III (WHO adult class ≥%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overweight (WHO adult class %1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERC negative (%1 of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERC positive (%1 of %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profound neutropenia (&lt;%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolonged (men ≥%1, women ≥%2 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolonged (men ≥%1, women ≥%2 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolonged in men (≥%1 ms), normal in women</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolonged in men (≥%1 s), normal in women</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raised (above %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raised at any age (age/%1 + %2 kPa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severe ARDS range (≤%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severe neutropenia (&lt;%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severe: hospital; ICU if %1 or %2 (Lim %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short (≤%1 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short (≤%1 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggests intrinsic renal (&gt;%1 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggests prerenal (≤%1 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underweight (WHO adult class &lt;%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above %1 boxes: high torsade risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal (men &lt;%1, women &lt;%2 boxes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal for age (age/%1 + %2 cmH2O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal for age (age/%1 + %2 mmHg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal only from age %1 (age/%2 + %3 cmH2O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolonged (men ≥%1, women ≥%2 boxes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prolonged in men (≥%1 boxes), normal in women</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raised at any age (age/%1 + %2 cmH2O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raised at any age (age/%1 + %2 mmHg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short (≤%1 boxes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rise of %1+ with infection: sepsis (Sepsis-%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocation uses %1 (OPTN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class A (Pugh %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class B (Pugh %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class C (Pugh %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High: emergency response (RCP %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low: ward-based response (RCP %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium: urgent response (RCP %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mild head injury (%1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate head injury (%1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severe head injury (%1–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under %1; sepsis is a rise of %2 (Sepsis-%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % or less: under the KDIGO %2 thresholds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % or less: under the NICE NG203 referral threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowers Na: hypernatraemia about %1-%2 mmol/l a day at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No change in sodium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over %1 %: multidisciplinary care (KDIGO %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over %1 %: prepare for kidney replacement (KDIGO %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over %1 %: refer to nephrology (NICE NG203)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raises Na: chronic hyponatraemia at most %1-%2 mmol/l in %3 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Days
or %2 weeks and %3 days
or %4 months
or %5 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Days / or %2 weeks and %3 days / or %4 months / or %5 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above: added respiratory acidosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below: added respiratory alkalosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2 A1: low risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2 A2: moderately increased risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G5 A1: very high risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G5 A2: very high risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2 A3: high risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low–medium: %1 in one: urgent ward review (RCP)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryLine</name>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of date: an input changed after Calculate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CockcroftGault</name>
    <message>
        <source>Actual %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight used is ideal, but no ideal weight is known: type it, or calculate Ideal or Predicted Body Weight first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight used is adjusted, but no ideal weight is known: type it, or calculate Ideal or Predicted Body Weight first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The actual weight is below the ideal weight: the clearance with the ideal weight is the higher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted = actual %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight used is adjusted: the actual weight is not above the ideal weight, so the actual weight is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyRecord</name>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EquationForm</name>
    <message>
        <source>Sex is not picked: pick Male or Female.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindLine</name>
    <message>
        <source>Find calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name, system, comment or abbreviation; Enter opens the selected calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find: name, system or abbreviation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source> Is the unit %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 means %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 That would be %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is impossible: %2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>above %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the equation is for adults: see the page for children.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is implausibly low.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is implausibly high.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is impossible on FiO2 %2 % (at most %3 %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is impossible: it must be below %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Are the two swapped?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is it a fraction?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is it in minutes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is it in litres?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is it in 10^9/l?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is it a percent?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results of this patient, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FHIR R4 JSON (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The results could not be exported to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KdigoRiskGrid</name>
    <message>
        <source>KDIGO risk grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked: %1 %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked: column %1, no albuminuria given</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>A-a gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal liver function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal renal function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active cancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted body weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albumin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albumin/creatinine ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcohol, 8 or more drinks a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowable Hct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altered mentation (GCS &lt; 15)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anion gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A–a gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BSA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BSA equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUN or urea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUN or urea choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedridden 3 days, surgery 12 wk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bicarbonate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleeding or predisposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHA2DS2-VA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHA2DS2-VASc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURB-65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated osmolality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calf 3 cm over the other side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cardiac index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cardiac output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clinical signs of DVT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collateral superficial veins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confusion (new)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Ca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected anion gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected calcium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected sodium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CrCl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creatinine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creatinine clearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria met</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cystatin C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diabetes mellitus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diastolic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drugs: antiplatelet or NSAID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EABL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire leg swollen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FENa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEUrea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FiO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GFR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glucose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HAS-BLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEART</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haemoptysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart failure or LV dysfunction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hormone use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypertension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypertension: systolic &gt; 160</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IBW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immobile 3 days or surgery 4 wk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDIGO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labile INR (in range &lt; 60 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured osmolality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osmolar gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other diagnosis as likely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE the most likely diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaCO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaO2/FiO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paralysis, paresis or leg cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per m2 (BSA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitting oedema, symptomatic leg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma Cr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma Na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma creatinine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma sodium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma urea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous DVT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous DVT or PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prior DVT or PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QT interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTc Bazett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTc Framingham</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTc Fridericia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTc Hodges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R.Q.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RR interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respiratory rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resting energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk factors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBP &lt; 90 or DBP ≤ 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SaO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SaO2 on air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serum Cl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serum HCO3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serum Na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serum anion gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serum chloride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serum sodium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Hct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke, TIA or thromboembolism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surgery or trauma, 4 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SvO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systolic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tender along the deep veins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidal volume 6 ml/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidal volume 8 ml/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total WBC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triglyceride</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troponin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unilateral leg swelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Cl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Cr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary albumin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary anion gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary creatinine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary sodium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urine creatinine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urine urea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urine volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vascular: MI, PAD, aortic plaque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFRcr-cys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFRcys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qSOFA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected AG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DBP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate or RR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air or oxygen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilirubin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child-Pugh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consciousness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialysis ×2 in 7 d, CVVHD 24 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encephalopathy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GCS-P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MELD 3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MELD-Na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEWS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platelets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils unreactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOFA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpO2 scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urine output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vasopressors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventilated or CPAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-year risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-year risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedside Schwartz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CKiD U25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected PaCO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free water deficit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HCO3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infusate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infusate (change per litre)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured PaCO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na change per litre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaCO2 verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target sodium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total body water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albumin (corrected AG and delta ratio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 or 2 (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1–3× limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1–3× limit (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3+ or ASCVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3+ or ASCVD (+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; 3× limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; 3× limit (+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adult Men</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adult Women</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUN mg/dl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dubois et al</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Term Neonates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haycock et al</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highly (+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KiloCalorie</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>KiloJoules</source>
        <translation>kJ</translation>
    </message>
    <message>
        <source>L/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L/min/m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male (+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderately (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mosteller et al</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-specific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-specific (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None (+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal (+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Premature Neonates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ST deviation (+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slightly (+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c/mm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cmH20</source>
        <translation>cmH2O</translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/dL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/dl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g/l urea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inchs</source>
        <translation>in</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kcal/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg/m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l/min/m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/dL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/dL BUN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/dL UUN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/dL urea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/dl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/g</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/mmol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ml O2/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ml/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ml/min/1.72m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ml/min/1.73m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mmol/L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mmol/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mosm/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ug/dL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>umol/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≤ limit (+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KiloCalorie/day</source>
        <translation>kcal/day</translation>
    </message>
    <message>
        <source>KiloJoules/day</source>
        <translation>kJ/day</translation>
    </message>
    <message>
        <source>Abnormal flexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal flexion (+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aged 12–17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air (+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert (+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both (-2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confused (+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dopa &gt; 15, A/NA &gt; 0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dopa &gt; 15, A/NA &gt; 0.1 (+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dopa &gt; 5, A/NA ≤ 0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dopa &gt; 5, A/NA ≤ 0.1 (+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dopa ≤ 5 or dobutamine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dopa ≤ 5 or dobutamine (+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension (+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 1–2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 1–2 (+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 3–4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade 3–4 (+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localising</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localising (+5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mild (+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate–severe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate–severe (+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither (+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New confusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New confusion (+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None (+1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal flexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal flexion (+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not testable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obeys commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obeys commands (+6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One (-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oriented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oriented (+5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oxygen (+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pain (+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale 2 (88–92 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds (+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spontaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spontaneous (+4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To pressure (+2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To sound (+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unresponsive (+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice (+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words (+3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µmol/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.45% saline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.9% saline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3% saline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5% dextrose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ringer&apos;s lactate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10^9/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slightly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>≤ limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ml/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpretation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Values Between Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skins...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Access to %1 was denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough space on the disk to save %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 No file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 names a directory, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to %1 was denied: it is a directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is not a regular file; it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 of %3 is not a directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The directory %2 of %3 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 It is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings in %1 cannot be used: %2 The defaults are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access to %1 was denied; the settings change lasts until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Quorvane does not open it a second time; close the other window, or end that process, and start again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Calculated: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no result)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreForm</name>
    <message>
        <source>%1 %2 is not possible: no points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sum with %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type %1 or %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is not possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Template</name>
    <message>
        <source>(x B.E.E.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 ml/kg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 ml/kg:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-a Gradient:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACR (opt.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AG:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal liver function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal renal function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Neutrophil Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Neutrophil Count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute Neutrophil count</source>
        <translation>Absolute Neutrophil Count</translation>
    </message>
    <message>
        <source>Active cancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual (opt.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albumin/ Creatinine Ratio:</source>
        <translation>Albumin/Creatinine Ratio:</translation>
    </message>
    <message>
        <source>Albumin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcohol, 8 or more drinks a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aleolar Arterial Gradient</source>
        <translation>Alveolar Arterial Gradient</translation>
    </message>
    <message>
        <source>Allowable Blood Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowable Hct:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altered mentation (GCS &lt; 15)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anion Gap (Albumin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BSA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basal Energy Expenditure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basal Energy Expenditure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bazett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedridden 3 days, surgery 12 wk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleeding or predisposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Surface Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Surface Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHA2DS2-VA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHA2DS2-VASc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHA2DS2-VASc:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURB-65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURB-65:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated Osm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calf 3 cm over the other side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cardiac Output (Fick)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cardiac Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clinical signs of DVT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cockroft to Estimate Clearence</source>
        <translation>Cockcroft to Estimate Clearance</translation>
    </message>
    <message>
        <source>Collateral superficial veins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confusion (new)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corr. AG:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Calcium (Albumin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Calcium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Sodium (Glucose)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Sodium (Lipid)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Sodium (Protein)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Sodium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creat. (opt.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creatinine Clearence:</source>
        <translation>Creatinine Clearance:</translation>
    </message>
    <message>
        <source>Creatinine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria met:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cystatin C:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta ratio:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diabetes mellitus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diastolic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drugs: antiplatelet or NSAID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EABL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ECG:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire leg swollen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Clearence:</source>
        <translation>Estimated Clearance:</translation>
    </message>
    <message>
        <source>Estimated GFR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FE of Sodium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEUrea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEUrea:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FiO2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractional Excretion of Sodium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fractional Excretion of Urea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framingham</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fridericia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glomerular Filtration Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glucose:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HAS-BLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HAS-BLED:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HCO3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEART Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEART:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haemoptysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hb:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart failure or LV dysfunction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hodges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hormone use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypertension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hypertension: systolic &gt; 160</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal Body Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immobile 3 days or surgery 4 wk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDIGO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kg/m2</source>
        <translation>kg/m²</translation>
    </message>
    <message>
        <source>Labile INR (in range &lt; 60 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Arterial Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured Creatinine Clearence</source>
        <translation>Measured Creatinine Clearance</translation>
    </message>
    <message>
        <source>Measured Osmolality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microalbuminuria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NumberPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osmolar Gap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other diagnosis as likely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/F:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBW:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE the most likely diagnosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PERC Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaCO2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaO2 FiO2 Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaO2/FiO2 Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaO2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paralysis, paresis or leg cast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitting oedema, symptomatic leg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pl. Creat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma Creatinine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma Osmolar Gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma Sodium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma creat.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma urea:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted Body Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous DVT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous DVT or PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prior DVT or PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q-T Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q-Tc</source>
        <translation>QTc</translation>
    </message>
    <message>
        <source>Q-Tc:</source>
        <translation>QTc:</translation>
    </message>
    <message>
        <source>QT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTc (Four Formulas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R-R Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R.Q.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REE:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respiratory rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resting Energy (Mifflin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resting Energy (Mifflin-St Jeor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk factors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SBP &lt; 90 or DBP ≤ 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SaO2 on air:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SaO2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serum  Na:</source>
        <translation>Serum Na:</translation>
    </message>
    <message>
        <source>Serum Anion Gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serum Anion Gap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serum Cl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serum HCO3-:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serum Na:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sodium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Hct:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stroke, TIA or thromboembolism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surgery or trauma, 4 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SvO2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Systolic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tender along the deep veins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total WBC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triglyceride:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Troponin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unilateral leg swelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urea:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Albumin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Anion Gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Anion Gap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Cl:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Creatinine:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary K:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Na:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Sodium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urine Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urine creat.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urine urea:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VO2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vascular: MI, PAD, aortic plaque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wells Score (DVT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wells Score (PE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wells:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c/mm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFR (CKD-EPI 2021)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFR (Cystatin C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFRcr-cys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFRcys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mg/L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ml/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ml/min/1.73m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mmol/L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mmol/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mosm/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or RR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qSOFA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>qSOFA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10^9/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air or oxygen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascites:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilirubin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child-Pugh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child-Pugh:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consciousness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialysis ×2 in 7 d, CVVHD 24 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encephalopathy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GCS-P:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GCS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glasgow Coma Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MELD 3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MELD 3.0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MELD-Na:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEWS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEWS2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaO2/FiO2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platelets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils unreactive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOFA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOFA:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpO2 scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SpO2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urine output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vasopressors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventilated or CPAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ml/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 years:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 years:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CKiD U25:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deficit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected PaCO2 (Winter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Water Deficit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infusate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kidney Failure Risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na per L:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaCO2 (opt.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwartz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TBW:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Na:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFR (Children)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFR (EKFC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal weight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight used:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Reference: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: empty, read as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number, read as %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; read as %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (read as 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>140 − age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACR (mg/g) = urinary albumin (ug/dL) ÷ urinary creatinine (mg/dl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACR in mg/mmol (113.12 g/mol creatinine)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANC = total WBC × (polys + bands) ÷ 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age = current date − date of birth, in whole days; weeks = days ÷ 7, months = days ÷ 30.4368, years = days ÷ 365.2422</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albumin below 40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albumin in ug/dL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowable loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anion gap = Na − (Cl + HCO3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A–a gradient = FiO2 × (PB − 47) − PaCO2 ÷ RQ − PaO2 (mmHg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMI = weight (kg) ÷ height (m)²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BSA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bazett: QTc = QT ÷ √RR (both in s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blood volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO (l/min) = VO2 (ml/min) ÷ ((SaO2 − SvO2) × Hb (g/dL) × 13.4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated osmolality = 2 × Na + glucose + urea (all mmol/l)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl + HCO3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearance (ml/min) = urinary Cr × volume ÷ (time (min) × plasma Cr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Ca</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Ca (mmol/L) = Ca + 0.02 × (40 − albumin (g/l))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Na = Na + 0.025 × (total protein (g/L) − 80)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Na = Na + 0.2 × triglyceride (mmol/l)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected Na = Na + 2/7 × (glucose (mmol/l) − 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CrCl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CrCl (ml/min) = (140 − age) × weight (kg) × k ÷ creatinine (umol/l), k = 1.03 (female)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CrCl (ml/min) = (140 − age) × weight (kg) × k ÷ creatinine (umol/l), k = 1.23 (male)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creatinine in mg/dl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EABL (ml) = weight × blood volume per kg × (starting Hct − allowable Hct) ÷ starting Hct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy = BEE × correction (W kg, H cm, A years)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FENa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FENa (%) = (plasma Cr × urinary Na) ÷ (urinary Cr × plasma Na) × 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GFR = 170 × Cr (mg/dl)^−0.999 × age^−0.176 × BUN (mg/dL)^−0.170 × albumin (g/dL)^0.318 × 1.180 (black) × 0.762 (female)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GFR = 186 × Cr (mg/dl)^−1.154 × age^−0.203 × 1.21 (black) × 0.742 (female)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glucose above 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harris–Benedict, men: BEE (kcal) = 66 + 13.7 × W + 5 × H − 6.8 × A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harris–Benedict, women: BEE (kcal) = 655 + 9.6 × W + 1.8 × H − 4.7 × A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height in inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height in m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IBW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IBW in lb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In KiloJoules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In cmH20</source>
        <translation>In cmH2O</translation>
    </message>
    <message>
        <source>In kPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In mg/L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In mg/dl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches over 5 ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspired PO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes × plasma Cr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na + K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutrophils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Osmolar gap = measured − calculated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB (Quorvane&apos;s estimate, scale height 7000 m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB = 760 × e^(−altitude (m) ÷ 7000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaCO2 in mmHg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaCO2 ÷ RQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaO2 in mmHg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per 1.72 m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plasma Cr × urinary Na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product of the powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protein above 80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SaO2 − SvO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Cr × plasma Na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary Cr × volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urinary anion gap = Na + K − Cl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>age^−0.203 × Cr^−1.154</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a–v O2 difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cardiac index needs the BSA.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the total WBC is 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the weight or the creatinine is 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the weight or the height is 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>× 0.742 (female)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>× 0.762 (female)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>× 1.18 (black)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>× 1.21 (black)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>× correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: missing, no result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AG = Na − (Cl + HCO3); corrected AG = AG + 0.25 × (40 − albumin g/l); delta ratio = (corrected AG − 12) / (24 − HCO3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du Bois: BSA = 0.007184 × height (cm)^0.725 × weight (kg)^0.425</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Haycock: BSA = 0.024265 × height (cm)^0.3964 × weight (kg)^0.5378</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mosteller: BSA = √(height (cm) × weight (kg) ÷ 3600)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blood volume: %1, %2 ml/kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUN = urea = %1 mmol/l (the same molar amount)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex: %1; black: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the equation&apos;s units: Cr %1 mg/dl, BUN %2 mg/dL, albumin %3 g/dL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urea = BUN = %1 mmol/l (the same molar amount)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robinson, men: IBW (kg) = 51.65 + 1.85 × (height in inches − 60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robinson, women: IBW (kg) = 48.67 + 1.65 × (height in inches − 60)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2 is not answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(not counted: the higher of the two counts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MELD 3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MELD(i)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MELD-Na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is taken as %3 (bounds %4–%5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialysis: creatinine is taken as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MELD(i) under 12: no sodium term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected PaCO2 = 1.5 × HCO3 + 8 ± 2 mmHg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winter&apos;s formula is for a metabolic acidosis: HCO3 %1 is not low (22 or more).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected = 1.5 x %1 + 8 = %2 mmHg (%3 to %4 mmHg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1: %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above: added respiratory acidosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below: added respiratory alkalosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Within: appropriate compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured against the range: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected PaCO2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaCO2 verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>infinite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-infinite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected AG = %1 + 0.25 × (40 − %2) = %3 mmol/l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the corrected gap is not raised (12 or less)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HCO3 is not low (22 or more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta ratio not applicable: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta ratio = (%1 − 12) / (24 − %2) = %3 / %4 = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedside Schwartz = 0.413 × height (cm) / Scr (mg/dl); CKiD U25 = K × height (m) / Scr (mg/dl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age %1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedside Schwartz holds for ages 1 to 17.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedside Schwartz: not shown, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bedside Schwartz = 0.413 x %1 / %2 = %3 ml/min/1.73m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CKiD U25 holds for ages 1 to 25.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CKiD U25: not shown, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CKiD U25: K = %1 (male), %1 x %2 / %3 = %4 ml/min/1.73m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CKiD U25: K = %1 (female), %1 x %2 / %3 = %4 ml/min/1.73m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFRcr = 142 × min(Scr/κ, 1)^α × max(Scr/κ, 1)^−1.200 × 0.9938^age × 1.012 [if female]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: κ = %2, α = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min term = %1, max term = %2, 0.9938^age = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFR = %1 = %2 ml/min/1.73m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDIGO 2024 heat map: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFRcys = 133 × min(Scys/0.8, 1)^−0.499 × max(Scys/0.8, 1)^−1.328 × 0.996^age × 0.932 [if female]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age %1 years, female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age %1 years, male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scys %1 mg/L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scys/0.8 = %1; min term = %2, max term = %3, 0.996^age = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFRcys = %1 = %2 ml/min/1.73m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFRcr-cys = 135 × min(Scr/κ, 1)^α × max(Scr/κ, 1)^−0.544 × min(Scys/0.8, 1)^−0.323 × max(Scys/0.8, 1)^−0.778 × 0.9961^age × 0.963 [if female]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No creatinine: eGFRcr-cys not computed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scr/κ = %1; creatinine terms %2, %3; cystatin terms %4, %5; 0.9961^age = %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFRcr-cys = %1 = %2 ml/min/1.73m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result: the equation holds from 2 years of age.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q = %1 umol/l (adult)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q = %1 umol/l (from the age, 2 to 25 years)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scr/Q = %1, α = %2, age factor = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEUrea = (urine urea × plasma creatinine) / (plasma urea × urine creatinine) × 100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEUrea = %1 / %2 × 100 = %3 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deficit = TBW × (Na / target − 1); change per litre = (infusate Na + K − Na) / (TBW + 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>man 65 or older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>man under 65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>woman 65 or older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>woman under 65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TBW = %1 x %2 (%3) = %4 L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deficit = %1 x (%2 / %3 - 1) = %4 L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free water deficit: sodium %1 is not above the target %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change = (%1 + %2 - %3) / (%4 + 1) = %5 mmol/l per litre of %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk = 1 − S0^exp(−0.2201 (age/10 − 7.036) + 0.2467 (male − 0.5642) − 0.5567 (eGFR/5 − 7.222) + 0.4510 (ln ACR − 5.137))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age %1 years, male, eGFR %2 ml/min/1.73m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age %1 years, female, eGFR %2 ml/min/1.73m2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, ln ACR = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum = %1, exp(sum) = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North America</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 years: 1 - %1^%2 = %3 % (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 years: 1 - %1^%2 = %3 % (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The equation was made for eGFR below 60 (CKD G3 to G5).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP = DBP + (SBP - DBP) / 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result: the systolic pressure is below the diastolic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAP = %1 + (%2 - %3) / 3 = %4 %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × 1.72 ÷ %2 (factor %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REE = 10 × weight (kg) + 6.25 × height (cm) − 5 × age (y) + 5 (men) or − 161 (women), kcal/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age %1 years, female: − 161</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age %1 years, male: + 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REE = %1 + %2 − %3 − 161 = %4 kcal/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REE = %1 + %2 − %3 + 5 = %4 kcal/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= %1 %2/day (1 kcal = 4.186 kJ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= %1 kcal/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P/F = PaO2 (mmHg) / FiO2, FiO2 as a fraction (% / 100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBW = 50 (men) or 45.5 (women) + 0.91 × (height cm − 152.4) kg; adjusted = PBW + 0.4 × (actual − PBW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height under 152.4 cm (60 in): the PBW equation was not made for it; see the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBW N/A: the equation gives no weight at %1 cm or less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBW = %1 kg: no weight for this height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBW shown = %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted = PBW + 0.4 × (%1 − %2) = %3 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted shown = %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No adjusted weight: the actual weight is not above 120 % of PBW.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual weight not above 120 % of PBW (%1 kg): no adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bazett QT/RR^½; Fridericia QT/RR^⅓; Framingham QT + 154 × (1 − RR); Hodges QT + 1.75 × (HR − 60); QT in ms, RR in s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; HR = 60 / RR = %2/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heart rate %1/min and RR disagree by more than 5 %: no result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HR %1/min; RR = 60 / HR = %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + 4.56 ln(bili) + 0.82 (137 - Na) - 0.24 (137 - Na) ln(bili) + 9.09 ln(INR) + 11.14 ln(Cr) + 1.85 (3.5 - alb) - 1.83 (3.5 - alb) ln(Cr) + 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0.957 ln(Cr) + 0.378 ln(bili) + 1.120 ln(INR) + 0.643) x 10, to a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MELD(i) + 1.32 (137 - Na) - 0.033 MELD(i) (137 - Na)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scr/κ = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eGFR = 107.3 × (Scr/Q)^−α × 0.990^(age − 40) [above 40], α = 0.322 if Scr/Q &lt; 1, else 1.132</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moderately increased risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>very high risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight used: actual %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight used: ideal %1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight used: adjusted = actual %1 kg (not above IBW %2 kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight used: adjusted %1 kg = IBW %2 + 0.4 × (%3 − %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no ideal weight is known for the weight chosen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkingWindow</name>
    <message>
        <source>Working: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::CommandBar</name>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::Dialog</name>
    <message>
        <source>%1 unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number pad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::PropertySheet</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
