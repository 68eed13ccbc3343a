<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CAboutBox</name>
    <message>
        <source>About Quorvane</source>
        <translation>Über Quorvane</translation>
    </message>
</context>
<context>
    <name>CChildrenGfr</name>
    <message>
        <source>Sex is not picked: CKiD U25 needs Male or Female.</source>
        <translation>Kein Geschlecht gewählt: CKiD U25 rechnet je nach Geschlecht, bitte männlich oder weiblich wählen.</translation>
    </message>
</context>
<context>
    <name>CEkfc</name>
    <message>
        <source>EKFC holds from 2 years of age: no eGFR (see the page for infants).</source>
        <translation>EKFC gilt ab 2 Jahren: keine eGFR (für Säuglinge siehe die Seite).</translation>
    </message>
</context>
<context>
    <name>CFreeWaterDeficit</name>
    <message>
        <source>Infusate is not picked: no change per litre.</source>
        <translation>Keine Infusionslösung gewählt: keine Änderung pro Liter.</translation>
    </message>
</context>
<context>
    <name>CHTML</name>
    <message>
        <source>Interpretation</source>
        <translation>Interpretation</translation>
    </message>
</context>
<context>
    <name>CHtmlViewDlg</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Interpretation page</source>
        <translation>Interpretationsseite</translation>
    </message>
    <message>
        <source>This page is available in English only.</source>
        <translation>Diese Seite ist nur auf Englisch verfügbar.</translation>
    </message>
</context>
<context>
    <name>CKidneyFailureRisk</name>
    <message>
        <source>Region is not picked: pick North America or Elsewhere (the baseline risk differs).</source>
        <translation>Keine Region gewählt: Nordamerika oder Übrige Welt wählen (anderes Basisrisiko).</translation>
    </message>
    <message>
        <source>The equation is for eGFR below 60 (CKD G3 to G5): check the risk against the page.</source>
        <translation>Die Formel gilt für eGFR unter 60 (CKD G3 bis G5): Risiko anhand der Seite prüfen.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Forget this patient&apos;s values and results and start a new patient?</source>
        <translation>Werte und Ergebnisse dieses Patienten verwerfen und einen neuen Patienten beginnen?</translation>
    </message>
</context>
<context>
    <name>CNumberPad</name>
    <message>
        <source>Number pad</source>
        <translation>Ziffernblock</translation>
    </message>
</context>
<context>
    <name>CPropertiesDlg</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
</context>
<context>
    <name>CQuorvaneView</name>
    <message>
        <source>Calculators</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Fachgebiet</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>%1 The catalogue cannot be saved: %2.</source>
        <translation>%1 Der Katalog kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The program folder %1 does not exist; using the default.</source>
        <translation>Der Programmordner %1 existiert nicht; der Standardordner wird verwendet.</translation>
    </message>
    <message>
        <source>The catalogue %1 is open in another Quorvane (%2).</source>
        <translation>Der Katalog %1 ist in einem anderen Quorvane geöffnet (%2).</translation>
    </message>
    <message>
        <source>The %1 %2 cannot be used: %3 %4</source>
        <translation>%1 %2 kann nicht verwendet werden: %3 %4</translation>
    </message>
    <message>
        <source>background skin</source>
        <translation>Das Hintergrunddesign</translation>
    </message>
    <message>
        <source>Forms show no background picture.</source>
        <translation>Formulare zeigen kein Hintergrundbild.</translation>
    </message>
    <message>
        <source>icon skin</source>
        <translation>Das Symboldesign</translation>
    </message>
    <message>
        <source>The list shows no pictures.</source>
        <translation>Die Liste zeigt keine Bilder.</translation>
    </message>
    <message>
        <source>%1 %2 This window&apos;s changes are not saved.</source>
        <translation>%1 %2 Die Änderungen dieses Fensters werden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>CSkinsSelection</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Hintergründe</translation>
    </message>
    <message>
        <source>Skin files</source>
        <translation>Designdateien</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Currently using</source>
        <translation>Zurzeit verwendet</translation>
    </message>
</context>
<context>
    <name>CalculatorForm</name>
    <message>
        <source>Hints</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Not shown: %1</source>
        <translation>Nicht angezeigt: %1</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>Es fehlen: %1.</translation>
    </message>
    <message>
        <source>Out of date: an input changed after Calculate</source>
        <translation>Veraltet: Eine Eingabe wurde nach dem Berechnen geändert</translation>
    </message>
    <message>
        <source>(not picked)</source>
        <translation>(nicht gewählt)</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Check the inputs</source>
        <translation>Eingaben prüfen</translation>
    </message>
    <message>
        <source>The inputs on screen changed after this result was calculated; the inputs listed are those it was calculated from.</source>
        <translation>Die Eingaben auf dem Bildschirm wurden nach der Berechnung geändert; aufgeführt sind die Eingaben, aus denen das Ergebnis berechnet wurde.</translation>
    </message>
    <message>
        <source>Nothing calculated yet: choose Calculate first.</source>
        <translation>Noch nichts berechnet: Wählen Sie zuerst Berechnen.</translation>
    </message>
    <message>
        <source>Out of date: an input changed after this Calculate.</source>
        <translation>Veraltet: Eine Eingabe wurde nach dieser Berechnung geändert.</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Berechnet</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <translation>Einheit %1</translation>
    </message>
    <message>
        <source>from %1, %2</source>
        <translation>aus %1, %2</translation>
    </message>
    <message>
        <source>Working:</source>
        <translation>Rechenweg:</translation>
    </message>
    <message>
        <source>BSA is missing: the cardiac index needs it.</source>
        <translation>KOF fehlt: Der Herzindex braucht sie.</translation>
    </message>
    <message>
        <source>Clearance in ml/min, not normalised: no BSA.</source>
        <translation>Clearance in ml/min, nicht normiert: keine KOF.</translation>
    </message>
    <message>
        <source>No age: the date of birth is after the date of calculation.</source>
        <translation>Kein Alter: Das Geburtsdatum liegt nach dem Berechnungsdatum.</translation>
    </message>
    <message>
        <source>Systolic is below diastolic: no result.</source>
        <translation>Systolisch liegt unter diastolisch: kein Ergebnis.</translation>
    </message>
    <message>
        <source>Heart rate and RR disagree: give one of them.</source>
        <translation>Herzfrequenz und RR passen nicht zusammen: Geben Sie nur eines an.</translation>
    </message>
    <message>
        <source>Heart rate or RR is missing.</source>
        <translation>Herzfrequenz oder RR fehlt.</translation>
    </message>
    <message>
        <source>%1: %2 read as %3 %4; the unit list now shows %4.</source>
        <translation>%1: %2 als %3 %4 gelesen; die Einheitenliste zeigt jetzt %4.</translation>
    </message>
    <message>
        <source>%1: %2 read as %3 %4.</source>
        <translation>%1: %2 als %3 %4 gelesen.</translation>
    </message>
    <message>
        <source>%1: %2 is not a number.</source>
        <translation>%1: %2 ist keine Zahl.</translation>
    </message>
    <message>
        <source>The units here are %1.</source>
        <translation>Die Einheiten hier sind %1.</translation>
    </message>
    <message>
        <source>%1: %2 is too large to calculate with.</source>
        <translation>%1: %2 ist zu groß zum Rechnen.</translation>
    </message>
    <message>
        <source>%1 is 0: a result needs it.</source>
        <translation>%1 ist 0: Das Ergebnis braucht einen Wert.</translation>
    </message>
    <message>
        <source>%1: %2 read as %3 (decimal comma).</source>
        <translation>%1: %2 als %3 gelesen (Dezimalkomma).</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Absolute Neutrophil Count</source>
        <translation>Absolute Neutrophilenzahl</translation>
    </message>
    <message>
        <source>Age Calculator</source>
        <translation>Altersrechner</translation>
    </message>
    <message>
        <source>Allowable Blood Loss</source>
        <translation>Tolerierbarer Blutverlust</translation>
    </message>
    <message>
        <source>Alveolar Arterial Gradient</source>
        <translation>Alveolo-arterielle Differenz</translation>
    </message>
    <message>
        <source>Anion Gap (Albumin)</source>
        <translation>Anionenlücke (Albumin)</translation>
    </message>
    <message>
        <source>Anthropometric</source>
        <translation>Anthropometrie</translation>
    </message>
    <message>
        <source>Basal Energy Expenditure</source>
        <translation>Grundumsatz</translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation>Body-Mass-Index</translation>
    </message>
    <message>
        <source>Body Surface Area</source>
        <translation>Körperoberfläche</translation>
    </message>
    <message>
        <source>CHA2DS2-VASc</source>
        <translation>CHA2DS2-VASc</translation>
    </message>
    <message>
        <source>CURB-65</source>
        <translation>CURB-65</translation>
    </message>
    <message>
        <source>Calcium metabolism</source>
        <translation>Calciumstoffwechsel</translation>
    </message>
    <message>
        <source>Cardiac output (Fick)</source>
        <translation>Herzzeitvolumen (Fick)</translation>
    </message>
    <message>
        <source>Cardiology</source>
        <translation>Kardiologie</translation>
    </message>
    <message>
        <source>Corrected Calcium (Albumin)</source>
        <translation>Korrigiertes Calcium (Albumin)</translation>
    </message>
    <message>
        <source>Corrected Sodium (Glucose)</source>
        <translation>Korrigiertes Natrium (Glukose)</translation>
    </message>
    <message>
        <source>Corrected Sodium (Lipids)</source>
        <translation>Korrigiertes Natrium (Lipide)</translation>
    </message>
    <message>
        <source>Corrected Sodium (Protein)</source>
        <translation>Korrigiertes Natrium (Protein)</translation>
    </message>
    <message>
        <source>Creatinine Clearance (Measured)</source>
        <translation>Kreatinin-Clearance (gemessen)</translation>
    </message>
    <message>
        <source>Critical Care</source>
        <translation>Intensivmedizin</translation>
    </message>
    <message>
        <source>Electrolytes</source>
        <translation>Elektrolyte</translation>
    </message>
    <message>
        <source>Estimated Clearance of Creatinine (Cockroft)</source>
        <translation>Kreatinin-Clearance (Cockcroft)</translation>
    </message>
    <message>
        <source>FEUrea</source>
        <translation>FEHarnstoff</translation>
    </message>
    <message>
        <source>Fractional Excretion of Sodium</source>
        <translation>Fraktionelle Na-Exkretion</translation>
    </message>
    <message>
        <source>GFR (Levey 4 Variable Equation)</source>
        <translation>GFR (MDRD, 4 Variablen)</translation>
    </message>
    <message>
        <source>GFR (Levey 6 Variable Equation)</source>
        <translation>GFR (MDRD, 6 Variablen)</translation>
    </message>
    <message>
        <source>HAS-BLED</source>
        <translation>HAS-BLED</translation>
    </message>
    <message>
        <source>HEART Score</source>
        <translation>HEART-Score</translation>
    </message>
    <message>
        <source>Hematology</source>
        <translation>Hämatologie</translation>
    </message>
    <message>
        <source>Ideal Body Weight</source>
        <translation>Idealgewicht</translation>
    </message>
    <message>
        <source>Mean Arterial Pressure</source>
        <translation>Mittlerer arterieller Druck</translation>
    </message>
    <message>
        <source>Metabolism</source>
        <translation>Stoffwechsel</translation>
    </message>
    <message>
        <source>Microalbuminuria</source>
        <translation>Albuminurie (ACR)</translation>
    </message>
    <message>
        <source>Nephrology</source>
        <translation>Nephrologie</translation>
    </message>
    <message>
        <source>PERC Rule</source>
        <translation>PERC-Regel</translation>
    </message>
    <message>
        <source>PaO2 FiO2 Ratio</source>
        <translation>PaO2/FiO2-Quotient</translation>
    </message>
    <message>
        <source>Plasma Osmolar Gap</source>
        <translation>Osmotische Lücke (Plasma)</translation>
    </message>
    <message>
        <source>Predicted Body Weight</source>
        <translation>Sollgewicht (PBW)</translation>
    </message>
    <message>
        <source>Pulmonology</source>
        <translation>Pneumologie</translation>
    </message>
    <message>
        <source>QTc</source>
        <translation>QTc</translation>
    </message>
    <message>
        <source>QTc (Four Formulas)</source>
        <translation>QTc (vier Formeln)</translation>
    </message>
    <message>
        <source>Resting Energy (Mifflin)</source>
        <translation>Ruheumsatz (Mifflin)</translation>
    </message>
    <message>
        <source>Serum Anion Gap</source>
        <translation>Anionenlücke (Serum)</translation>
    </message>
    <message>
        <source>Urinary Anion Gap</source>
        <translation>Anionenlücke (Urin)</translation>
    </message>
    <message>
        <source>Wells Score (DVT)</source>
        <translation>Wells-Score (TVT)</translation>
    </message>
    <message>
        <source>Wells Score (PE)</source>
        <translation>Wells-Score (LE)</translation>
    </message>
    <message>
        <source>eGFR (CKD-EPI 2021)</source>
        <translation>eGFR (CKD-EPI 2021)</translation>
    </message>
    <message>
        <source>eGFR (Cystatin C)</source>
        <translation>eGFR (Cystatin C)</translation>
    </message>
    <message>
        <source>qSOFA</source>
        <translation>qSOFA</translation>
    </message>
    <message>
        <source>Child-Pugh</source>
        <translation>Child-Pugh</translation>
    </message>
    <message>
        <source>Glasgow Coma Scale</source>
        <translation>Glasgow Coma Scale</translation>
    </message>
    <message>
        <source>Hepatology</source>
        <translation>Hepatologie</translation>
    </message>
    <message>
        <source>MELD 3.0</source>
        <translation>MELD 3.0</translation>
    </message>
    <message>
        <source>NEWS2</source>
        <translation>NEWS2</translation>
    </message>
    <message>
        <source>Neurology</source>
        <translation>Neurologie</translation>
    </message>
    <message>
        <source>SOFA</source>
        <translation>SOFA</translation>
    </message>
    <message>
        <source>Expected PaCO2 (Winter)</source>
        <translation>Erwarteter PaCO2 (Winter)</translation>
    </message>
    <message>
        <source>Free Water Deficit</source>
        <translation>Freiwasserdefizit</translation>
    </message>
    <message>
        <source>Kidney Failure Risk</source>
        <translation>Nierenversagen (KFRE)</translation>
    </message>
    <message>
        <source>eGFR (Children)</source>
        <translation>eGFR (Kinder)</translation>
    </message>
    <message>
        <source>eGFR (EKFC)</source>
        <translation>eGFR (EKFC)</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>Check the inputs</source>
        <translation>Eingaben prüfen</translation>
    </message>
    <message>
        <source>High, mild</source>
        <translation>Erhöht, leicht</translation>
    </message>
    <message>
        <source>High, moderate</source>
        <translation>Erhöht, mäßig</translation>
    </message>
    <message>
        <source>High, severe</source>
        <translation>Erhöht, schwer</translation>
    </message>
    <message>
        <source>High-AG acidosis + metabolic alkalosis</source>
        <translation>Additionsazidose mit hoher AG + metabolische Alkalose</translation>
    </message>
    <message>
        <source>High-AG acidosis alone</source>
        <translation>Azidose mit hoher AG allein</translation>
    </message>
    <message>
        <source>High: correct modifiable factors (Pisters)</source>
        <translation>Hoch: beeinflussbare Faktoren korrigieren (Pisters)</translation>
    </message>
    <message>
        <source>KDIGO A1: normal to mildly increased</source>
        <translation>KDIGO A1: normal bis leicht erhöht</translation>
    </message>
    <message>
        <source>KDIGO A2: moderately increased</source>
        <translation>KDIGO A2: mäßig erhöht</translation>
    </message>
    <message>
        <source>KDIGO A3: severely increased</source>
        <translation>KDIGO A3: stark erhöht</translation>
    </message>
    <message>
        <source>KDIGO G1: normal or high</source>
        <translation>KDIGO G1: normal oder hoch</translation>
    </message>
    <message>
        <source>KDIGO G2: mildly decreased</source>
        <translation>KDIGO G2: leicht vermindert</translation>
    </message>
    <message>
        <source>KDIGO G3a: mildly to moderately decreased</source>
        <translation>KDIGO G3a: leicht bis mäßig vermindert</translation>
    </message>
    <message>
        <source>KDIGO G3b: moderately to severely decreased</source>
        <translation>KDIGO G3b: mäßig bis stark vermindert</translation>
    </message>
    <message>
        <source>KDIGO G4: severely decreased</source>
        <translation>KDIGO G4: stark vermindert</translation>
    </message>
    <message>
        <source>KDIGO G5: kidney failure</source>
        <translation>KDIGO G5: Nierenversagen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Low severity: home treatment may suit</source>
        <translation>Geringer Schweregrad: ambulante Behandlung möglich</translation>
    </message>
    <message>
        <source>Mixed high- and normal-AG acidosis</source>
        <translation>Gemischte Azidose mit hoher und normaler AG</translation>
    </message>
    <message>
        <source>Moderate: consider hospital treatment</source>
        <translation>Mittel: stationäre Behandlung erwägen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal-AG (hyperchloraemic) acidosis</source>
        <translation>Azidose mit normaler AG (hyperchlorämisch)</translation>
    </message>
    <message>
        <source>%1–%2 %: indeterminate</source>
        <translation>%1–%2 %: unklar</translation>
    </message>
    <message>
        <source>Above %1 %: suggests tubular injury</source>
        <translation>Über %1 %: spricht für tubulären Schaden</translation>
    </message>
    <message>
        <source>Above %1 ms: high torsade risk</source>
        <translation>Über %1 ms: hohes Torsade-Risiko</translation>
    </message>
    <message>
        <source>Above %1 s: high torsade risk</source>
        <translation>Über %1 s: hohes Torsade-Risiko</translation>
    </message>
    <message>
        <source>Above the ARDS range (&gt;%1)</source>
        <translation>Oberhalb des ARDS-Bereichs (&gt;%1)</translation>
    </message>
    <message>
        <source>Anticoagulation recommended (ESC %1)</source>
        <translation>Antikoagulation empfohlen (ESC %1)</translation>
    </message>
    <message>
        <source>Anticoagulation to be considered (ESC %1)</source>
        <translation>Antikoagulation erwägen (ESC %1)</translation>
    </message>
    <message>
        <source>At or above the septic shock target of %1 mmHg</source>
        <translation>Am oder über dem Zielwert bei septischem Schock von %1 mmHg</translation>
    </message>
    <message>
        <source>Below %1 %: suggests prerenal</source>
        <translation>Unter %1 %: spricht für prärenal</translation>
    </message>
    <message>
        <source>Below %1; not a screen on its own (SSC %2)</source>
        <translation>Unter %1; allein kein Screening (SSC %2)</translation>
    </message>
    <message>
        <source>Below the septic shock target of %1 mmHg (SSC %2)</source>
        <translation>Unter dem Zielwert bei septischem Schock von %1 mmHg (SSC %2)</translation>
    </message>
    <message>
        <source>DVT likely (Wells %1)</source>
        <translation>TVT wahrscheinlich (Wells %1)</translation>
    </message>
    <message>
        <source>DVT unlikely (Wells %1)</source>
        <translation>TVT unwahrscheinlich (Wells %1)</translation>
    </message>
    <message>
        <source>Dosing band %1–%2: mild</source>
        <translation>Dosisbereich %1–%2: leicht</translation>
    </message>
    <message>
        <source>Dosing band %1–%2: moderate</source>
        <translation>Dosisbereich %1–%2: mäßig</translation>
    </message>
    <message>
        <source>Dosing band %1–%2: severe</source>
        <translation>Dosisbereich %1–%2: schwer</translation>
    </message>
    <message>
        <source>Dosing band &lt;%1: kidney failure</source>
        <translation>Dosisbereich &lt;%1: Nierenversagen</translation>
    </message>
    <message>
        <source>Dosing band ≥%1 ml/min: normal</source>
        <translation>Dosisbereich ≥%1 ml/min: normal</translation>
    </message>
    <message>
        <source>High (above %1)</source>
        <translation>Erhöht (über %1)</translation>
    </message>
    <message>
        <source>High (above %1–%2 mmol/l)</source>
        <translation>Erhöht (über %1–%2 mmol/l)</translation>
    </message>
    <message>
        <source>High probability; PE likely (Wells %1)</source>
        <translation>Hohe Wahrscheinlichkeit; LE wahrscheinlich (Wells %1)</translation>
    </message>
    <message>
        <source>High: early invasive care (Six %1)</source>
        <translation>Hoch: frühe invasive Versorgung (Six %1)</translation>
    </message>
    <message>
        <source>Higher risk of a poor outcome (Sepsis-%1)</source>
        <translation>Höheres Risiko eines ungünstigen Verlaufs (Sepsis-%1)</translation>
    </message>
    <message>
        <source>Indeterminate (%1–%2 %)</source>
        <translation>Unklar (%1–%2 %)</translation>
    </message>
    <message>
        <source>Low (below %1–%2 mmol/l)</source>
        <translation>Erniedrigt (unter %1–%2 mmol/l)</translation>
    </message>
    <message>
        <source>Low probability; PE unlikely (Wells %1)</source>
        <translation>Niedrige Wahrscheinlichkeit; LE unwahrscheinlich (Wells %1)</translation>
    </message>
    <message>
        <source>Low risk: early discharge (Six %1)</source>
        <translation>Niedriges Risiko: frühe Entlassung (Six %1)</translation>
    </message>
    <message>
        <source>Low risk: no anticoagulation (ESC %1)</source>
        <translation>Niedriges Risiko: keine Antikoagulation (ESC %1)</translation>
    </message>
    <message>
        <source>Low risk: no anticoagulation for this score (ESC %1)</source>
        <translation>Niedriges Risiko: nach diesem Score keine Antikoagulation (ESC %1)</translation>
    </message>
    <message>
        <source>Low, mild (%1–%2)</source>
        <translation>Erniedrigt, leicht (%1–%2)</translation>
    </message>
    <message>
        <source>Low, moderate (%1–%2)</source>
        <translation>Erniedrigt, mäßig (%1–%2)</translation>
    </message>
    <message>
        <source>Low, profound (&lt;%1)</source>
        <translation>Erniedrigt, ausgeprägt (&lt;%1)</translation>
    </message>
    <message>
        <source>Mild ARDS range (%1–%2)</source>
        <translation>Bereich leichtes ARDS (%1–%2)</translation>
    </message>
    <message>
        <source>Mild neutropenia (%1–%2)</source>
        <translation>Leichte Neutropenie (%1–%2)</translation>
    </message>
    <message>
        <source>Moderate ARDS range (%1–%2)</source>
        <translation>Bereich mittelschweres ARDS (%1–%2)</translation>
    </message>
    <message>
        <source>Moderate neutropenia (%1–%2)</source>
        <translation>Mäßige Neutropenie (%1–%2)</translation>
    </message>
    <message>
        <source>Moderate probability; PE likely (Wells %1)</source>
        <translation>Mittlere Wahrscheinlichkeit; LE wahrscheinlich (Wells %1)</translation>
    </message>
    <message>
        <source>Moderate probability; PE unlikely (Wells %1)</source>
        <translation>Mittlere Wahrscheinlichkeit; LE unwahrscheinlich (Wells %1)</translation>
    </message>
    <message>
        <source>Moderate: clinical observation (Six %1)</source>
        <translation>Mittel: klinische Beobachtung (Six %1)</translation>
    </message>
    <message>
        <source>No neutropenia (≥%1)</source>
        <translation>Keine Neutropenie (≥%1)</translation>
    </message>
    <message>
        <source>Normal (%1–%2 mmol/l)</source>
        <translation>Normal (%1–%2 mmol/l)</translation>
    </message>
    <message>
        <source>Normal (%1–%2)</source>
        <translation>Normal (%1–%2)</translation>
    </message>
    <message>
        <source>Normal (men &lt;%1, women &lt;%2 ms)</source>
        <translation>Normal (Männer &lt;%1, Frauen &lt;%2 ms)</translation>
    </message>
    <message>
        <source>Normal (men &lt;%1, women &lt;%2 s)</source>
        <translation>Normal (Männer &lt;%1, Frauen &lt;%2 s)</translation>
    </message>
    <message>
        <source>Normal for age (age/%1 + %2 kPa)</source>
        <translation>Altersgerecht normal (Alter/%1 + %2 kPa)</translation>
    </message>
    <message>
        <source>Normal only from age %1 (age/%2 + %3 kPa)</source>
        <translation>Normal erst ab Alter %1 (Alter/%2 + %3 kPa)</translation>
    </message>
    <message>
        <source>Normal only from age %1 (age/%2 + %3 mmHg)</source>
        <translation>Normal erst ab Alter %1 (Alter/%2 + %3 mmHg)</translation>
    </message>
    <message>
        <source>Normal weight (WHO adult class %1–%2)</source>
        <translation>Normalgewicht (WHO-Klasse Erwachsene %1–%2)</translation>
    </message>
    <message>
        <source>Not high: high is %1 or more (Pisters)</source>
        <translation>Nicht hoch: hoch ist %1 oder mehr (Pisters)</translation>
    </message>
    <message>
        <source>Not raised (%1 or less)</source>
        <translation>Nicht erhöht (%1 oder weniger)</translation>
    </message>
    <message>
        <source>Obesity class I (WHO adult class %1–%2)</source>
        <translation>Adipositas Grad I (WHO-Klasse Erwachsene %1–%2)</translation>
    </message>
    <message>
        <source>Obesity class II (WHO adult class %1–%2)</source>
        <translation>Adipositas Grad II (WHO-Klasse Erwachsene %1–%2)</translation>
    </message>
    <message>
        <source>Obesity class III (WHO adult class ≥%1)</source>
        <translation>Adipositas Grad III (WHO-Klasse Erwachsene ≥%1)</translation>
    </message>
    <message>
        <source>Overweight (WHO adult class %1–%2)</source>
        <translation>Übergewicht (WHO-Klasse Erwachsene %1–%2)</translation>
    </message>
    <message>
        <source>PERC negative (%1 of %2)</source>
        <translation>PERC negativ (%1 von %2)</translation>
    </message>
    <message>
        <source>PERC positive (%1 of %2)</source>
        <translation>PERC positiv (%1 von %2)</translation>
    </message>
    <message>
        <source>Profound neutropenia (&lt;%1)</source>
        <translation>Ausgeprägte Neutropenie (&lt;%1)</translation>
    </message>
    <message>
        <source>Prolonged (men ≥%1, women ≥%2 ms)</source>
        <translation>Verlängert (Männer ≥%1, Frauen ≥%2 ms)</translation>
    </message>
    <message>
        <source>Prolonged (men ≥%1, women ≥%2 s)</source>
        <translation>Verlängert (Männer ≥%1, Frauen ≥%2 s)</translation>
    </message>
    <message>
        <source>Prolonged in men (≥%1 ms), normal in women</source>
        <translation>Bei Männern verlängert (≥%1 ms), bei Frauen normal</translation>
    </message>
    <message>
        <source>Prolonged in men (≥%1 s), normal in women</source>
        <translation>Bei Männern verlängert (≥%1 s), bei Frauen normal</translation>
    </message>
    <message>
        <source>Raised (above %1)</source>
        <translation>Erhöht (über %1)</translation>
    </message>
    <message>
        <source>Raised at any age (age/%1 + %2 kPa)</source>
        <translation>In jedem Alter erhöht (Alter/%1 + %2 kPa)</translation>
    </message>
    <message>
        <source>Severe ARDS range (≤%1)</source>
        <translation>Bereich schweres ARDS (≤%1)</translation>
    </message>
    <message>
        <source>Severe neutropenia (&lt;%1)</source>
        <translation>Schwere Neutropenie (&lt;%1)</translation>
    </message>
    <message>
        <source>Severe: hospital; ICU if %1 or %2 (Lim %3)</source>
        <translation>Schwer: stationär; Intensivstation bei %1 oder %2 (Lim %3)</translation>
    </message>
    <message>
        <source>Short (≤%1 ms)</source>
        <translation>Kurz (≤%1 ms)</translation>
    </message>
    <message>
        <source>Short (≤%1 s)</source>
        <translation>Kurz (≤%1 s)</translation>
    </message>
    <message>
        <source>Suggests intrinsic renal (&gt;%1 %)</source>
        <translation>Spricht für intrarenal (&gt;%1 %)</translation>
    </message>
    <message>
        <source>Suggests prerenal (≤%1 %)</source>
        <translation>Spricht für prärenal (≤%1 %)</translation>
    </message>
    <message>
        <source>Underweight (WHO adult class &lt;%1)</source>
        <translation>Untergewicht (WHO-Klasse Erwachsene &lt;%1)</translation>
    </message>
    <message>
        <source>Above %1 boxes: high torsade risk</source>
        <translation>Über %1 Kästchen: hohes Torsade-Risiko</translation>
    </message>
    <message>
        <source>Normal (men &lt;%1, women &lt;%2 boxes)</source>
        <translation>Normal (Männer &lt;%1, Frauen &lt;%2 Kästchen)</translation>
    </message>
    <message>
        <source>Normal for age (age/%1 + %2 cmH2O)</source>
        <translation>Altersgerecht normal (Alter/%1 + %2 cmH2O)</translation>
    </message>
    <message>
        <source>Normal for age (age/%1 + %2 mmHg)</source>
        <translation>Altersgerecht normal (Alter/%1 + %2 mmHg)</translation>
    </message>
    <message>
        <source>Normal only from age %1 (age/%2 + %3 cmH2O)</source>
        <translation>Normal erst ab Alter %1 (Alter/%2 + %3 cmH2O)</translation>
    </message>
    <message>
        <source>Prolonged (men ≥%1, women ≥%2 boxes)</source>
        <translation>Verlängert (Männer ≥%1, Frauen ≥%2 Kästchen)</translation>
    </message>
    <message>
        <source>Prolonged in men (≥%1 boxes), normal in women</source>
        <translation>Bei Männern verlängert (≥%1 Kästchen), bei Frauen normal</translation>
    </message>
    <message>
        <source>Raised at any age (age/%1 + %2 cmH2O)</source>
        <translation>In jedem Alter erhöht (Alter/%1 + %2 cmH2O)</translation>
    </message>
    <message>
        <source>Raised at any age (age/%1 + %2 mmHg)</source>
        <translation>In jedem Alter erhöht (Alter/%1 + %2 mmHg)</translation>
    </message>
    <message>
        <source>Short (≤%1 boxes)</source>
        <translation>Kurz (≤%1 Kästchen)</translation>
    </message>
    <message>
        <source>A rise of %1+ with infection: sepsis (Sepsis-%2)</source>
        <translation>Anstieg um ≥ %1 mit Infektion: Sepsis (Sepsis-%2)</translation>
    </message>
    <message>
        <source>Allocation uses %1 (OPTN)</source>
        <translation>Für die Allokation gilt %1 (OPTN)</translation>
    </message>
    <message>
        <source>Class A (Pugh %1)</source>
        <translation>Stadium A (Pugh %1)</translation>
    </message>
    <message>
        <source>Class B (Pugh %1)</source>
        <translation>Stadium B (Pugh %1)</translation>
    </message>
    <message>
        <source>Class C (Pugh %1)</source>
        <translation>Stadium C (Pugh %1)</translation>
    </message>
    <message>
        <source>High: emergency response (RCP %1)</source>
        <translation>Hoch: Notfallreaktion (RCP %1)</translation>
    </message>
    <message>
        <source>Low: ward-based response (RCP %1)</source>
        <translation>Niedrig: Reaktion auf Station (RCP %1)</translation>
    </message>
    <message>
        <source>Medium: urgent response (RCP %1)</source>
        <translation>Mittel: dringliche Reaktion (RCP %1)</translation>
    </message>
    <message>
        <source>Mild head injury (%1–%2)</source>
        <translation>Leichtes SHT (%1–%2)</translation>
    </message>
    <message>
        <source>Moderate head injury (%1–%2)</source>
        <translation>Mittelschweres SHT (%1–%2)</translation>
    </message>
    <message>
        <source>Severe head injury (%1–%2)</source>
        <translation>Schweres SHT (%1–%2)</translation>
    </message>
    <message>
        <source>Under %1; sepsis is a rise of %2 (Sepsis-%3)</source>
        <translation>Unter %1; Sepsis ab Anstieg um %2 (Sepsis-%3)</translation>
    </message>
    <message>
        <source>%1 % or less: under the KDIGO %2 thresholds</source>
        <translation>%1 % oder weniger: unter den Schwellen (KDIGO %2)</translation>
    </message>
    <message>
        <source>%1 % or less: under the NICE NG203 referral threshold</source>
        <translation>%1 % oder weniger: unter der Überweisungsschwelle (NICE NG203)</translation>
    </message>
    <message>
        <source>Lowers Na: hypernatraemia about %1-%2 mmol/l a day at most</source>
        <translation>Senkt Na: Hypernatriämie max. etwa %1–%2 mmol/l/Tag</translation>
    </message>
    <message>
        <source>No change in sodium</source>
        <translation>Natrium unverändert</translation>
    </message>
    <message>
        <source>Over %1 %: multidisciplinary care (KDIGO %2)</source>
        <translation>Über %1 %: multidisziplinäre Betreuung (KDIGO %2)</translation>
    </message>
    <message>
        <source>Over %1 %: prepare for kidney replacement (KDIGO %2)</source>
        <translation>Über %1 %: Nierenersatztherapie vorbereiten (KDIGO %2)</translation>
    </message>
    <message>
        <source>Over %1 %: refer to nephrology (NICE NG203)</source>
        <translation>Über %1 %: an die Nephrologie überweisen (NICE NG203)</translation>
    </message>
    <message>
        <source>Raises Na: chronic hyponatraemia at most %1-%2 mmol/l in %3 h</source>
        <translation>Hebt Na: chron. Hyponatriämie max. %1–%2 mmol/l in %3 h</translation>
    </message>
    <message>
        <source>%1 Days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 Days
or %2 weeks and %3 days
or %4 months
or %5 years</source>
        <translation>%1 Tage
oder %2 Wochen und %3 Tage
oder %4 Monate
oder %5 Jahre</translation>
    </message>
    <message>
        <source>%1 Days / or %2 weeks and %3 days / or %4 months / or %5 years</source>
        <translation>%1 Tage / oder %2 Wochen und %3 Tage / oder %4 Monate / oder %5 Jahre</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Above: added respiratory acidosis</source>
        <translation>Darüber: zusätzliche respiratorische Azidose</translation>
    </message>
    <message>
        <source>Below: added respiratory alkalosis</source>
        <translation>Darunter: zusätzliche respiratorische Alkalose</translation>
    </message>
    <message>
        <source>G2 A1: low risk</source>
        <translation>G2 A1: geringes Risiko</translation>
    </message>
    <message>
        <source>G2 A2: moderately increased risk</source>
        <translation>G2 A2: mäßig erhöhtes Risiko</translation>
    </message>
    <message>
        <source>G5 A1: very high risk</source>
        <translation>G5 A1: sehr hohes Risiko</translation>
    </message>
    <message>
        <source>G5 A2: very high risk</source>
        <translation>G5 A2: sehr hohes Risiko</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n. b.</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>Nicht anwendbar</translation>
    </message>
    <message>
        <source>G2 A3: high risk</source>
        <translation>G2 A3: hohes Risiko</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Low–medium: %1 in one: urgent ward review (RCP)</source>
        <translation>Niedrig–mittel: %1 in einem Parameter: dringliche Beurteilung auf Station (RCP)</translation>
    </message>
</context>
<context>
    <name>CategoryLine</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Category of %1</source>
        <translation>Kategorie von %1</translation>
    </message>
    <message>
        <source>Out of date: an input changed after Calculate</source>
        <translation>Veraltet: Eine Eingabe wurde nach dem Berechnen geändert</translation>
    </message>
</context>
<context>
    <name>CockcroftGault</name>
    <message>
        <source>Actual %1 kg</source>
        <translation>Aktuell %1 kg</translation>
    </message>
    <message>
        <source>Weight used is ideal, but no ideal weight is known: type it, or calculate Ideal or Predicted Body Weight first.</source>
        <translation>Verwendetes Gewicht ist ideal, aber kein Idealgewicht ist bekannt: Tragen Sie es ein oder berechnen Sie zuerst Idealgewicht oder Standardkörpergewicht.</translation>
    </message>
    <message>
        <source>Weight used is adjusted, but no ideal weight is known: type it, or calculate Ideal or Predicted Body Weight first.</source>
        <translation>Verwendetes Gewicht ist angepasst, aber kein Idealgewicht ist bekannt: Tragen Sie es ein oder berechnen Sie zuerst Idealgewicht oder Standardkörpergewicht.</translation>
    </message>
    <message>
        <source>Ideal %1 kg</source>
        <translation>Ideal %1 kg</translation>
    </message>
    <message>
        <source>The actual weight is below the ideal weight: the clearance with the ideal weight is the higher.</source>
        <translation>Das aktuelle Gewicht liegt unter dem Idealgewicht: Die Clearance mit dem Idealgewicht ist die höhere.</translation>
    </message>
    <message>
        <source>Adjusted = actual %1 kg</source>
        <translation>Angepasst = aktuell %1 kg</translation>
    </message>
    <message>
        <source>Weight used is adjusted: the actual weight is not above the ideal weight, so the actual weight is used.</source>
        <translation>Verwendetes Gewicht ist angepasst: Das aktuelle Gewicht liegt nicht über dem Idealgewicht, daher wird das aktuelle Gewicht verwendet.</translation>
    </message>
    <message>
        <source>Adjusted %1 kg</source>
        <translation>Angepasst %1 kg</translation>
    </message>
</context>
<context>
    <name>CopyRecord</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>(no result)</source>
        <translation>(kein Ergebnis)</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>Calculated: %1</source>
        <translation>Berechnet: %1</translation>
    </message>
</context>
<context>
    <name>EquationForm</name>
    <message>
        <source>Sex is not picked: pick Male or Female.</source>
        <translation>Kein Geschlecht gewählt: bitte männlich oder weiblich wählen.</translation>
    </message>
</context>
<context>
    <name>FindLine</name>
    <message>
        <source>Find calculator</source>
        <translation>Rechner suchen</translation>
    </message>
    <message>
        <source>Name, system, comment or abbreviation; Enter opens the selected calculator</source>
        <translation>Name, Fachgebiet, Kommentar oder Abkürzung; Eingabe öffnet den gewählten Rechner</translation>
    </message>
    <message>
        <source>Find: name, system or abbreviation</source>
        <translation>Suchen: Name, Fachgebiet oder Abkürzung</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source> Is the unit %1?</source>
        <translation> Ist die Einheit %1?</translation>
    </message>
    <message>
        <source> %1 means %2?</source>
        <translation> Ist %1 gemeint als %2?</translation>
    </message>
    <message>
        <source> %1 That would be %2.</source>
        <translation> %1 Das wären %2.</translation>
    </message>
    <message>
        <source>%1 is impossible: %2.%3</source>
        <translation>%1 ist unmöglich: %2.%3</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>above %1%2</source>
        <translation>über %1%2</translation>
    </message>
    <message>
        <source>below %1%2</source>
        <translation>unter %1%2</translation>
    </message>
    <message>
        <source>%1: the equation is for adults: see the page for children.</source>
        <translation>%1: Die Formel gilt für Erwachsene; für Kinder siehe die Seite.</translation>
    </message>
    <message>
        <source>%1 is implausibly low.%2</source>
        <translation>%1 ist unplausibel niedrig.%2</translation>
    </message>
    <message>
        <source>%1 is implausibly high.%2</source>
        <translation>%1 ist unplausibel hoch.%2</translation>
    </message>
    <message>
        <source>%1 is impossible on FiO2 %2 % (at most %3 %4).</source>
        <translation>%1 ist bei FiO2 %2 % unmöglich (höchstens %3 %4).</translation>
    </message>
    <message>
        <source>%1 is impossible: it must be below %2.</source>
        <translation>%1 ist unmöglich: Der Wert muss unter %2 liegen.</translation>
    </message>
    <message>
        <source> Are the two swapped?</source>
        <translation> Sind die beiden vertauscht?</translation>
    </message>
    <message>
        <source>Is it a fraction?</source>
        <translation>Ist es ein Anteil?</translation>
    </message>
    <message>
        <source>Is it in minutes?</source>
        <translation>Ist es in Minuten?</translation>
    </message>
    <message>
        <source>Is it in litres?</source>
        <translation>Ist es in Litern?</translation>
    </message>
    <message>
        <source>Is it in 10^9/l?</source>
        <translation>Ist es in 10^9/l?</translation>
    </message>
    <message>
        <source>Is it a percent?</source>
        <translation>Ist es ein Prozentwert?</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Results of this patient, newest first</source>
        <translation>Ergebnisse dieses Patienten, neueste zuerst</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>FHIR R4 JSON (*.json)</source>
        <translation>FHIR R4 JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The results could not be exported to %1: %2.</source>
        <translation>Die Ergebnisse konnten nicht nach %1 exportiert werden: %2.</translation>
    </message>
</context>
<context>
    <name>KdigoRiskGrid</name>
    <message>
        <source>KDIGO risk grid</source>
        <translation>KDIGO-Risikotabelle</translation>
    </message>
    <message>
        <source>Marked: %1 %2, %3</source>
        <translation>Markiert: %1 %2, %3</translation>
    </message>
    <message>
        <source>Marked: column %1, no albuminuria given</source>
        <translation>Markiert: Spalte %1, keine Albuminurie angegeben</translation>
    </message>
</context>
<context>
    <name>Label</name>
    <message>
        <source>A-a gradient</source>
        <translation>AaDO2</translation>
    </message>
    <message>
        <source>ACR</source>
        <translation>ACR</translation>
    </message>
    <message>
        <source>ANC</source>
        <translation>ANC</translation>
    </message>
    <message>
        <source>Abnormal liver function</source>
        <translation>Leberfunktionsstörung</translation>
    </message>
    <message>
        <source>Abnormal renal function</source>
        <translation>Nierenfunktionsstörung</translation>
    </message>
    <message>
        <source>Active cancer</source>
        <translation>Aktive Krebserkrankung</translation>
    </message>
    <message>
        <source>Actual weight</source>
        <translation>Aktuelles Gewicht</translation>
    </message>
    <message>
        <source>Adjusted body weight</source>
        <translation>Adjustiertes Körpergewicht</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>Altersgruppe</translation>
    </message>
    <message>
        <source>Albumin</source>
        <translation>Albumin</translation>
    </message>
    <message>
        <source>Albumin/creatinine ratio</source>
        <translation>Albumin/Kreatinin-Quotient</translation>
    </message>
    <message>
        <source>Alcohol, 8 or more drinks a week</source>
        <translation>Alkohol ≥ 8 Getränke/Woche</translation>
    </message>
    <message>
        <source>Allowable Hct</source>
        <translation>Tolerierbarer Hkt</translation>
    </message>
    <message>
        <source>Altered mentation (GCS &lt; 15)</source>
        <translation>Vigilanzminderung (GCS &lt; 15)</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Anion gap</source>
        <translation>Anionenlücke</translation>
    </message>
    <message>
        <source>A–a gradient</source>
        <translation>AaDO2</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <source>BSA</source>
        <translation>KOF</translation>
    </message>
    <message>
        <source>BSA equation</source>
        <translation>KOF-Formel</translation>
    </message>
    <message>
        <source>BUN</source>
        <translation>BUN</translation>
    </message>
    <message>
        <source>BUN or urea</source>
        <translation>BUN oder Harnstoff</translation>
    </message>
    <message>
        <source>BUN or urea choice</source>
        <translation>Auswahl BUN oder Harnstoff</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Stabkernige</translation>
    </message>
    <message>
        <source>Bedridden 3 days, surgery 12 wk</source>
        <translation>Bettlägerig 3 Tage, OP 12 Wo.</translation>
    </message>
    <message>
        <source>Bicarbonate</source>
        <translation>Bikarbonat</translation>
    </message>
    <message>
        <source>Black race</source>
        <translation>Schwarze Hautfarbe</translation>
    </message>
    <message>
        <source>Bleeding or predisposition</source>
        <translation>Blutung oder Blutungsneigung</translation>
    </message>
    <message>
        <source>CHA2DS2-VA</source>
        <translation>CHA2DS2-VA</translation>
    </message>
    <message>
        <source>CHA2DS2-VASc</source>
        <translation>CHA2DS2-VASc</translation>
    </message>
    <message>
        <source>CURB-65</source>
        <translation>CURB-65</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>Calculated osmolality</source>
        <translation>Berechnete Osmolalität</translation>
    </message>
    <message>
        <source>Calf 3 cm over the other side</source>
        <translation>Wade 3 cm über Gegenseite</translation>
    </message>
    <message>
        <source>Cardiac index</source>
        <translation>Herzindex</translation>
    </message>
    <message>
        <source>Cardiac output</source>
        <translation>Herzzeitvolumen</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Clearance</translation>
    </message>
    <message>
        <source>Clinical signs of DVT</source>
        <translation>Klinische Zeichen einer TVT</translation>
    </message>
    <message>
        <source>Collateral superficial veins</source>
        <translation>Oberfl. Kollateralvenen</translation>
    </message>
    <message>
        <source>Confusion (new)</source>
        <translation>Verwirrtheit (neu)</translation>
    </message>
    <message>
        <source>Corrected Ca</source>
        <translation>Korr. Ca</translation>
    </message>
    <message>
        <source>Corrected Na</source>
        <translation>Korr. Na</translation>
    </message>
    <message>
        <source>Corrected anion gap</source>
        <translation>Korrigierte Anionenlücke</translation>
    </message>
    <message>
        <source>Corrected calcium</source>
        <translation>Korrigiertes Calcium</translation>
    </message>
    <message>
        <source>Corrected sodium</source>
        <translation>Korrigiertes Natrium</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>CrCl</source>
        <translation>CrCl</translation>
    </message>
    <message>
        <source>Creatinine</source>
        <translation>Kreatinin</translation>
    </message>
    <message>
        <source>Creatinine clearance</source>
        <translation>Kreatinin-Clearance</translation>
    </message>
    <message>
        <source>Criteria met</source>
        <translation>Kriterien erfüllt</translation>
    </message>
    <message>
        <source>Cystatin C</source>
        <translation>Cystatin C</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date of calculation</source>
        <translation>Berechnungsdatum</translation>
    </message>
    <message>
        <source>Delta ratio</source>
        <translation>Delta-Quotient</translation>
    </message>
    <message>
        <source>Diabetes mellitus</source>
        <translation>Diabetes mellitus</translation>
    </message>
    <message>
        <source>Diastolic</source>
        <translation>Diastolisch</translation>
    </message>
    <message>
        <source>Drugs: antiplatelet or NSAID</source>
        <translation>Medikamente: TAH oder NSAR</translation>
    </message>
    <message>
        <source>EABL</source>
        <translation>Tol. Blutverlust</translation>
    </message>
    <message>
        <source>ECG</source>
        <translation>EKG</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Entire leg swollen</source>
        <translation>Ganzes Bein geschwollen</translation>
    </message>
    <message>
        <source>FENa</source>
        <translation>FENa</translation>
    </message>
    <message>
        <source>FEUrea</source>
        <translation>FEHarnstoff</translation>
    </message>
    <message>
        <source>FiO2</source>
        <translation>FiO2</translation>
    </message>
    <message>
        <source>GFR</source>
        <translation>GFR</translation>
    </message>
    <message>
        <source>Glucose</source>
        <translation>Glukose</translation>
    </message>
    <message>
        <source>HAS-BLED</source>
        <translation>HAS-BLED</translation>
    </message>
    <message>
        <source>HEART</source>
        <translation>HEART</translation>
    </message>
    <message>
        <source>Haemoptysis</source>
        <translation>Hämoptyse</translation>
    </message>
    <message>
        <source>Hb</source>
        <translation>Hb</translation>
    </message>
    <message>
        <source>Heart failure or LV dysfunction</source>
        <translation>Herzinsuff./LV-Dysfunktion</translation>
    </message>
    <message>
        <source>Heart rate</source>
        <translation>Herzfrequenz</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Hormone use</source>
        <translation>Hormoneinnahme</translation>
    </message>
    <message>
        <source>Hypertension</source>
        <translation>Hypertonie</translation>
    </message>
    <message>
        <source>Hypertension: systolic &gt; 160</source>
        <translation>Hypertonie: systolisch &gt; 160</translation>
    </message>
    <message>
        <source>IBW</source>
        <translation>Idealgewicht</translation>
    </message>
    <message>
        <source>Immobile 3 days or surgery 4 wk</source>
        <translation>Immobil 3 Tage oder OP 4 Wo.</translation>
    </message>
    <message>
        <source>KDIGO</source>
        <translation>KDIGO</translation>
    </message>
    <message>
        <source>Labile INR (in range &lt; 60 %)</source>
        <translation>Labile INR (TTR &lt; 60 %)</translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>MAD</translation>
    </message>
    <message>
        <source>Measured osmolality</source>
        <translation>Gemessene Osmolalität</translation>
    </message>
    <message>
        <source>Osmolar gap</source>
        <translation>Osmotische Lücke</translation>
    </message>
    <message>
        <source>Other diagnosis as likely</source>
        <translation>Andere Diagn. ebenso wahrsch.</translation>
    </message>
    <message>
        <source>PBW</source>
        <translation>PBW</translation>
    </message>
    <message>
        <source>PE the most likely diagnosis</source>
        <translation>LE wahrscheinlichste Diagn.</translation>
    </message>
    <message>
        <source>PaCO2</source>
        <translation>PaCO2</translation>
    </message>
    <message>
        <source>PaO2</source>
        <translation>PaO2</translation>
    </message>
    <message>
        <source>PaO2/FiO2</source>
        <translation>PaO2/FiO2</translation>
    </message>
    <message>
        <source>Paralysis, paresis or leg cast</source>
        <translation>Parese/Plegie oder Beingips</translation>
    </message>
    <message>
        <source>Per m2 (BSA)</source>
        <translation>Pro m² (KOF)</translation>
    </message>
    <message>
        <source>Pitting oedema, symptomatic leg</source>
        <translation>Dellenödem symptom. Bein</translation>
    </message>
    <message>
        <source>Plasma Cr</source>
        <translation>Plasma-Krea.</translation>
    </message>
    <message>
        <source>Plasma Na</source>
        <translation>Plasma-Na</translation>
    </message>
    <message>
        <source>Plasma creatinine</source>
        <translation>Plasma-Kreatinin</translation>
    </message>
    <message>
        <source>Plasma sodium</source>
        <translation>Plasma-Natrium</translation>
    </message>
    <message>
        <source>Plasma urea</source>
        <translation>Plasma-Harnstoff</translation>
    </message>
    <message>
        <source>Polys</source>
        <translation>Segmentkernige</translation>
    </message>
    <message>
        <source>Previous DVT</source>
        <translation>Frühere TVT</translation>
    </message>
    <message>
        <source>Previous DVT or PE</source>
        <translation>Frühere TVT oder LE</translation>
    </message>
    <message>
        <source>Prior DVT or PE</source>
        <translation>Frühere TVT oder LE</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Protein</translation>
    </message>
    <message>
        <source>QT</source>
        <translation>QT</translation>
    </message>
    <message>
        <source>QT interval</source>
        <translation>QT-Intervall</translation>
    </message>
    <message>
        <source>QTc</source>
        <translation>QTc</translation>
    </message>
    <message>
        <source>QTc Bazett</source>
        <translation>QTc Bazett</translation>
    </message>
    <message>
        <source>QTc Framingham</source>
        <translation>QTc Framingham</translation>
    </message>
    <message>
        <source>QTc Fridericia</source>
        <translation>QTc Fridericia</translation>
    </message>
    <message>
        <source>QTc Hodges</source>
        <translation>QTc Hodges</translation>
    </message>
    <message>
        <source>R.Q.</source>
        <translation>RQ</translation>
    </message>
    <message>
        <source>RQ</source>
        <translation>RQ</translation>
    </message>
    <message>
        <source>RR</source>
        <translation>RR</translation>
    </message>
    <message>
        <source>RR interval</source>
        <translation>RR-Intervall</translation>
    </message>
    <message>
        <source>Respiratory rate</source>
        <translation>Atemfrequenz</translation>
    </message>
    <message>
        <source>Resting energy</source>
        <translation>Ruheumsatz</translation>
    </message>
    <message>
        <source>Risk factors</source>
        <translation>Risikofaktoren</translation>
    </message>
    <message>
        <source>SBP &lt; 90 or DBP ≤ 60</source>
        <translation>SBD &lt; 90 oder DBD ≤ 60</translation>
    </message>
    <message>
        <source>SaO2</source>
        <translation>SaO2</translation>
    </message>
    <message>
        <source>SaO2 on air</source>
        <translation>SaO2 bei Raumluft</translation>
    </message>
    <message>
        <source>Serum Cl</source>
        <translation>Serum-Cl</translation>
    </message>
    <message>
        <source>Serum HCO3</source>
        <translation>Serum-HCO3</translation>
    </message>
    <message>
        <source>Serum Na</source>
        <translation>Serum-Na</translation>
    </message>
    <message>
        <source>Serum anion gap</source>
        <translation>Anionenlücke (Serum)</translation>
    </message>
    <message>
        <source>Serum chloride</source>
        <translation>Serum-Chlorid</translation>
    </message>
    <message>
        <source>Serum sodium</source>
        <translation>Serum-Natrium</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Natrium</translation>
    </message>
    <message>
        <source>Starting Hct</source>
        <translation>Ausgangs-Hkt</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Schlaganfall</translation>
    </message>
    <message>
        <source>Stroke, TIA or thromboembolism</source>
        <translation>Schlaganfall, TIA, Embolie</translation>
    </message>
    <message>
        <source>Surgery or trauma, 4 weeks</source>
        <translation>OP oder Trauma, 4 Wochen</translation>
    </message>
    <message>
        <source>SvO2</source>
        <translation>SvO2</translation>
    </message>
    <message>
        <source>Systolic</source>
        <translation>Systolisch</translation>
    </message>
    <message>
        <source>Tender along the deep veins</source>
        <translation>Druckschmerz tiefe Venen</translation>
    </message>
    <message>
        <source>Tidal volume 6 ml/kg</source>
        <translation>Tidalvolumen 6 ml/kg</translation>
    </message>
    <message>
        <source>Tidal volume 8 ml/kg</source>
        <translation>Tidalvolumen 8 ml/kg</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Total WBC</source>
        <translation>Leukozyten</translation>
    </message>
    <message>
        <source>Triglyceride</source>
        <translation>Triglyzeride</translation>
    </message>
    <message>
        <source>Troponin</source>
        <translation>Troponin</translation>
    </message>
    <message>
        <source>Unilateral leg swelling</source>
        <translation>Einseitige Beinschwellung</translation>
    </message>
    <message>
        <source>Urea</source>
        <translation>Harnstoff</translation>
    </message>
    <message>
        <source>Urinary Cl</source>
        <translation>Urin-Cl</translation>
    </message>
    <message>
        <source>Urinary Cr</source>
        <translation>Urin-Krea.</translation>
    </message>
    <message>
        <source>Urinary K</source>
        <translation>Urin-K</translation>
    </message>
    <message>
        <source>Urinary Na</source>
        <translation>Urin-Na</translation>
    </message>
    <message>
        <source>Urinary albumin</source>
        <translation>Urin-Albumin</translation>
    </message>
    <message>
        <source>Urinary anion gap</source>
        <translation>Anionenlücke (Urin)</translation>
    </message>
    <message>
        <source>Urinary creatinine</source>
        <translation>Urin-Kreatinin</translation>
    </message>
    <message>
        <source>Urinary sodium</source>
        <translation>Urin-Natrium</translation>
    </message>
    <message>
        <source>Urine creatinine</source>
        <translation>Urin-Kreatinin</translation>
    </message>
    <message>
        <source>Urine urea</source>
        <translation>Urin-Harnstoff</translation>
    </message>
    <message>
        <source>Urine volume</source>
        <translation>Urinvolumen</translation>
    </message>
    <message>
        <source>VO2</source>
        <translation>VO2</translation>
    </message>
    <message>
        <source>Vascular: MI, PAD, aortic plaque</source>
        <translation>Gefäße: MI, pAVK, Aortenplaque</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Wells</source>
        <translation>Wells</translation>
    </message>
    <message>
        <source>eGFR</source>
        <translation>eGFR</translation>
    </message>
    <message>
        <source>eGFRcr-cys</source>
        <translation>eGFRcr-cys</translation>
    </message>
    <message>
        <source>eGFRcys</source>
        <translation>eGFRcys</translation>
    </message>
    <message>
        <source>qSOFA</source>
        <translation>qSOFA</translation>
    </message>
    <message>
        <source>AG</source>
        <translation>AG</translation>
    </message>
    <message>
        <source>Corrected AG</source>
        <translation>Korrigierte AG</translation>
    </message>
    <message>
        <source>DBP</source>
        <translation>DBD</translation>
    </message>
    <message>
        <source>Heart rate or RR</source>
        <translation>Herzfrequenz oder RR</translation>
    </message>
    <message>
        <source>P/F</source>
        <translation>P/F</translation>
    </message>
    <message>
        <source>REE</source>
        <translation>REE</translation>
    </message>
    <message>
        <source>SBP</source>
        <translation>SBD</translation>
    </message>
    <message>
        <source>Scr</source>
        <translation>Krea.</translation>
    </message>
    <message>
        <source>Air or oxygen</source>
        <translation>Raumluft/Sauerstoff</translation>
    </message>
    <message>
        <source>Ascites</source>
        <translation>Aszites</translation>
    </message>
    <message>
        <source>Bilirubin</source>
        <translation>Bilirubin</translation>
    </message>
    <message>
        <source>Child-Pugh</source>
        <translation>Child-Pugh</translation>
    </message>
    <message>
        <source>Consciousness</source>
        <translation>Bewusstsein</translation>
    </message>
    <message>
        <source>Dialysis ×2 in 7 d, CVVHD 24 h</source>
        <translation>Dialyse 2× in 7 d, CVVHD 24 h</translation>
    </message>
    <message>
        <source>Encephalopathy</source>
        <translation>Enzephalopathie</translation>
    </message>
    <message>
        <source>Eye</source>
        <translation>Augenöffnen</translation>
    </message>
    <message>
        <source>GCS</source>
        <translation>GCS</translation>
    </message>
    <message>
        <source>GCS-P</source>
        <translation>GCS-P</translation>
    </message>
    <message>
        <source>INR</source>
        <translation>INR</translation>
    </message>
    <message>
        <source>MELD 3.0</source>
        <translation>MELD 3.0</translation>
    </message>
    <message>
        <source>MELD-Na</source>
        <translation>MELD-Na</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motorische Reaktion</translation>
    </message>
    <message>
        <source>NEWS2</source>
        <translation>NEWS2</translation>
    </message>
    <message>
        <source>Platelets</source>
        <translation>Thrombozyten</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>Pupils unreactive</source>
        <translation>Lichtstarre Pupillen</translation>
    </message>
    <message>
        <source>SOFA</source>
        <translation>SOFA</translation>
    </message>
    <message>
        <source>SpO2</source>
        <translation>SpO2</translation>
    </message>
    <message>
        <source>SpO2 scale</source>
        <translation>SpO2-Skala</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Urine output</source>
        <translation>Urinausscheidung</translation>
    </message>
    <message>
        <source>Vasopressors</source>
        <translation>Vasopressoren</translation>
    </message>
    <message>
        <source>Ventilated or CPAP</source>
        <translation>Beatmet oder CPAP</translation>
    </message>
    <message>
        <source>Verbal</source>
        <translation>Verbale Reaktion</translation>
    </message>
    <message>
        <source>2-year risk</source>
        <translation>2-Jahres-Risiko</translation>
    </message>
    <message>
        <source>5-year risk</source>
        <translation>5-Jahres-Risiko</translation>
    </message>
    <message>
        <source>Bedside Schwartz</source>
        <translation>Bedside-Schwartz</translation>
    </message>
    <message>
        <source>CKiD U25</source>
        <translation>CKiD U25</translation>
    </message>
    <message>
        <source>Expected PaCO2</source>
        <translation>Erwarteter PaCO2</translation>
    </message>
    <message>
        <source>Expected range</source>
        <translation>Erwarteter Bereich</translation>
    </message>
    <message>
        <source>Free water deficit</source>
        <translation>Freiwasserdefizit</translation>
    </message>
    <message>
        <source>HCO3</source>
        <translation>HCO3</translation>
    </message>
    <message>
        <source>Infusate</source>
        <translation>Infusionslösung</translation>
    </message>
    <message>
        <source>Infusate (change per litre)</source>
        <translation>Infusionslösung (Änderung pro Liter)</translation>
    </message>
    <message>
        <source>Measured PaCO2</source>
        <translation>Gemessener PaCO2</translation>
    </message>
    <message>
        <source>Na change per litre</source>
        <translation>Na-Änderung pro Liter</translation>
    </message>
    <message>
        <source>PaCO2 verdict</source>
        <translation>PaCO2-Bewertung</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Target sodium</source>
        <translation>Ziel-Natrium</translation>
    </message>
    <message>
        <source>Total body water</source>
        <translation>Gesamtkörperwasser</translation>
    </message>
    <message>
        <source>Adjusted weight</source>
        <translation>Angepasstes Gewicht</translation>
    </message>
    <message>
        <source>Albumin (corrected AG and delta ratio)</source>
        <translation>Albumin (korrigierte AG und Delta-Quotient)</translation>
    </message>
    <message>
        <source>Cl</source>
        <translation>Cl</translation>
    </message>
    <message>
        <source>Na</source>
        <translation>Na</translation>
    </message>
    <message>
        <source>Ideal weight</source>
        <translation>Idealgewicht</translation>
    </message>
    <message>
        <source>Weight used</source>
        <translation>Verwendetes Gewicht</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>/min</source>
        <translation>/min</translation>
    </message>
    <message>
        <source>1 or 2</source>
        <translation>1 oder 2</translation>
    </message>
    <message>
        <source>1 or 2 (+1)</source>
        <translation>1 oder 2 (+1)</translation>
    </message>
    <message>
        <source>1–3× limit</source>
        <translation>1–3× Grenzwert</translation>
    </message>
    <message>
        <source>1–3× limit (+1)</source>
        <translation>1–3× Norm (+1)</translation>
    </message>
    <message>
        <source>3+ or ASCVD</source>
        <translation>≥ 3 oder ASCVD</translation>
    </message>
    <message>
        <source>3+ or ASCVD (+2)</source>
        <translation>≥ 3/ASCVD (+2)</translation>
    </message>
    <message>
        <source>&gt; 3× limit</source>
        <translation>&gt; 3× Grenzwert</translation>
    </message>
    <message>
        <source>&gt; 3× limit (+2)</source>
        <translation>&gt; 3× Norm (+2)</translation>
    </message>
    <message>
        <source>Adult Men</source>
        <translation>Erwachsene Männer</translation>
    </message>
    <message>
        <source>Adult Women</source>
        <translation>Erwachsene Frauen</translation>
    </message>
    <message>
        <source>BUN</source>
        <translation>BUN</translation>
    </message>
    <message>
        <source>BUN mg/dl</source>
        <translation>BUN mg/dl</translation>
    </message>
    <message>
        <source>Dubois et al</source>
        <translation>Du Bois et al.</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>Female (+1)</source>
        <translation>weiblich (+1)</translation>
    </message>
    <message>
        <source>Full Term Neonates</source>
        <translation>Reife Neugeborene</translation>
    </message>
    <message>
        <source>Haycock et al</source>
        <translation>Haycock et al.</translation>
    </message>
    <message>
        <source>Highly</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Highly (+2)</source>
        <translation>Hoch (+2)</translation>
    </message>
    <message>
        <source>Infants</source>
        <translation>Säuglinge</translation>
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
        <translation>l/min</translation>
    </message>
    <message>
        <source>L/min/m2</source>
        <translation>l/min/m²</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>Male (+0)</source>
        <translation>männlich (+0)</translation>
    </message>
    <message>
        <source>Moderately</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>Moderately (+1)</source>
        <translation>Mäßig (+1)</translation>
    </message>
    <message>
        <source>Mosteller et al</source>
        <translation>Mosteller et al.</translation>
    </message>
    <message>
        <source>Non-specific</source>
        <translation>Unspezifisch</translation>
    </message>
    <message>
        <source>Non-specific (+1)</source>
        <translation>Unspezifisch (+1)</translation>
    </message>
    <message>
        <source>None (+0)</source>
        <translation>Keine (+0)</translation>
    </message>
    <message>
        <source>Normal (+0)</source>
        <translation>Normal (+0)</translation>
    </message>
    <message>
        <source>Premature Neonates</source>
        <translation>Frühgeborene</translation>
    </message>
    <message>
        <source>ST deviation</source>
        <translation>ST-Abweichung</translation>
    </message>
    <message>
        <source>ST deviation (+2)</source>
        <translation>ST-Abw. (+2)</translation>
    </message>
    <message>
        <source>Slightly (+0)</source>
        <translation>Gering (+0)</translation>
    </message>
    <message>
        <source>Urea</source>
        <translation>Urea</translation>
    </message>
    <message>
        <source>box</source>
        <translation>Kästchen</translation>
    </message>
    <message>
        <source>c/mm3</source>
        <translation>/mm³</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>cmH20</source>
        <translation>cmH2O</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>feet</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>g/L</source>
        <translation>g/l</translation>
    </message>
    <message>
        <source>g/dL</source>
        <translation>g/dl</translation>
    </message>
    <message>
        <source>g/dl</source>
        <translation>g/dl</translation>
    </message>
    <message>
        <source>g/l</source>
        <translation>g/l</translation>
    </message>
    <message>
        <source>g/l urea</source>
        <translation>g/l Hst</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>inchs</source>
        <translation>in</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>kcal/day</source>
        <translation>kcal/Tag</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kg/m2</source>
        <translation>kg/m²</translation>
    </message>
    <message>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <source>l/min</source>
        <translation>l/min</translation>
    </message>
    <message>
        <source>l/min/m2</source>
        <translation>l/min/m²</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>m2</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>mL/min</source>
        <translation>ml/min</translation>
    </message>
    <message>
        <source>meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>mg/L</source>
        <translation>mg/l</translation>
    </message>
    <message>
        <source>mg/dL</source>
        <translation>mg/dl</translation>
    </message>
    <message>
        <source>mg/dL BUN</source>
        <translation>mg/dl BUN</translation>
    </message>
    <message>
        <source>mg/dL UUN</source>
        <translation>mg/dl UUN</translation>
    </message>
    <message>
        <source>mg/dL urea</source>
        <translation>mg/dl Hst</translation>
    </message>
    <message>
        <source>mg/dl</source>
        <translation>mg/dl</translation>
    </message>
    <message>
        <source>mg/g</source>
        <translation>mg/g</translation>
    </message>
    <message>
        <source>mg/l</source>
        <translation>mg/l</translation>
    </message>
    <message>
        <source>mg/mmol</source>
        <translation>mg/mmol</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>ml O2/l</source>
        <translation>ml O2/l</translation>
    </message>
    <message>
        <source>ml/min</source>
        <translation>ml/min</translation>
    </message>
    <message>
        <source>ml/min/1.72m2</source>
        <translation>ml/min/1.72m²</translation>
    </message>
    <message>
        <source>ml/min/1.73m2</source>
        <translation>ml/min/1.73m²</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>mmol/L</source>
        <translation>mmol/l</translation>
    </message>
    <message>
        <source>mmol/l</source>
        <translation>mmol/l</translation>
    </message>
    <message>
        <source>mosm/kg</source>
        <translation>mosm/kg</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ug/dL</source>
        <translation>µg/dl</translation>
    </message>
    <message>
        <source>umol/l</source>
        <translation>µmol/l</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>≤ limit (+0)</source>
        <translation>≤ Norm (+0)</translation>
    </message>
    <message>
        <source>KiloCalorie/day</source>
        <translation>kcal/Tag</translation>
    </message>
    <message>
        <source>KiloJoules/day</source>
        <translation>kJ/Tag</translation>
    </message>
    <message>
        <source>Abnormal flexion</source>
        <translation>Abnorme Beugung</translation>
    </message>
    <message>
        <source>Abnormal flexion (+3)</source>
        <translation>Abn. Beugung (+3)</translation>
    </message>
    <message>
        <source>Aged 12–17</source>
        <translation>Alter 12–17</translation>
    </message>
    <message>
        <source>Air (+0)</source>
        <translation>Raumluft (+0)</translation>
    </message>
    <message>
        <source>Alert (+0)</source>
        <translation>Wach (+0)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Both (-2)</source>
        <translation>Beide (-2)</translation>
    </message>
    <message>
        <source>Confused</source>
        <translation>Verwirrt</translation>
    </message>
    <message>
        <source>Confused (+4)</source>
        <translation>Verwirrt (+4)</translation>
    </message>
    <message>
        <source>Dopa &gt; 15, A/NA &gt; 0.1</source>
        <translation>Dopa &gt; 15, A/NA &gt; 0.1</translation>
    </message>
    <message>
        <source>Dopa &gt; 15, A/NA &gt; 0.1 (+4)</source>
        <translation>Dopa &gt; 15, A/NA &gt; 0.1 (+4)</translation>
    </message>
    <message>
        <source>Dopa &gt; 5, A/NA ≤ 0.1</source>
        <translation>Dopa &gt; 5, A/NA ≤ 0.1</translation>
    </message>
    <message>
        <source>Dopa &gt; 5, A/NA ≤ 0.1 (+3)</source>
        <translation>Dopa &gt; 5, A/NA ≤ 0.1 (+3)</translation>
    </message>
    <message>
        <source>Dopa ≤ 5 or dobutamine</source>
        <translation>Dopa ≤ 5 oder Dobutamin</translation>
    </message>
    <message>
        <source>Dopa ≤ 5 or dobutamine (+2)</source>
        <translation>Dopa ≤ 5/Dobu (+2)</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Streckung</translation>
    </message>
    <message>
        <source>Extension (+2)</source>
        <translation>Streckung (+2)</translation>
    </message>
    <message>
        <source>Grade 1–2</source>
        <translation>Grad 1–2</translation>
    </message>
    <message>
        <source>Grade 1–2 (+2)</source>
        <translation>Grad 1–2 (+2)</translation>
    </message>
    <message>
        <source>Grade 3–4</source>
        <translation>Grad 3–4</translation>
    </message>
    <message>
        <source>Grade 3–4 (+3)</source>
        <translation>Grad 3–4 (+3)</translation>
    </message>
    <message>
        <source>Localising</source>
        <translation>Lokalisiert</translation>
    </message>
    <message>
        <source>Localising (+5)</source>
        <translation>Lokalisiert (+5)</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Mild (+2)</source>
        <translation>Leicht (+2)</translation>
    </message>
    <message>
        <source>Moderate–severe</source>
        <translation>Mäßig–schwer</translation>
    </message>
    <message>
        <source>Moderate–severe (+3)</source>
        <translation>Mäßig–schwer (+3)</translation>
    </message>
    <message>
        <source>Neither (+0)</source>
        <translation>Keine (+0)</translation>
    </message>
    <message>
        <source>New confusion</source>
        <translation>Neu verwirrt</translation>
    </message>
    <message>
        <source>New confusion (+3)</source>
        <translation>Neu verwirrt (+3)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>None (+1)</source>
        <translation>Keine (+1)</translation>
    </message>
    <message>
        <source>Normal flexion</source>
        <translation>Normale Beugung</translation>
    </message>
    <message>
        <source>Normal flexion (+4)</source>
        <translation>Beugung (+4)</translation>
    </message>
    <message>
        <source>Not testable</source>
        <translation>Nicht prüfbar</translation>
    </message>
    <message>
        <source>Obeys commands</source>
        <translation>Befolgt Aufforderungen</translation>
    </message>
    <message>
        <source>Obeys commands (+6)</source>
        <translation>Befolgt Auff. (+6)</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eine</translation>
    </message>
    <message>
        <source>One (-1)</source>
        <translation>Eine (-1)</translation>
    </message>
    <message>
        <source>Oriented</source>
        <translation>Orientiert</translation>
    </message>
    <message>
        <source>Oriented (+5)</source>
        <translation>Orientiert (+5)</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Sauerstoff</translation>
    </message>
    <message>
        <source>Oxygen (+2)</source>
        <translation>Sauerstoff (+2)</translation>
    </message>
    <message>
        <source>Pain</source>
        <translation>Auf Schmerz</translation>
    </message>
    <message>
        <source>Pain (+3)</source>
        <translation>Auf Schmerz (+3)</translation>
    </message>
    <message>
        <source>Scale 1</source>
        <translation>Skala 1</translation>
    </message>
    <message>
        <source>Scale 2 (88–92 %)</source>
        <translation>Skala 2 (88–92 %)</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Laute</translation>
    </message>
    <message>
        <source>Sounds (+2)</source>
        <translation>Laute (+2)</translation>
    </message>
    <message>
        <source>Spontaneous</source>
        <translation>Spontan</translation>
    </message>
    <message>
        <source>Spontaneous (+4)</source>
        <translation>Spontan (+4)</translation>
    </message>
    <message>
        <source>To pressure</source>
        <translation>Auf Druck</translation>
    </message>
    <message>
        <source>To pressure (+2)</source>
        <translation>Auf Druck (+2)</translation>
    </message>
    <message>
        <source>To sound</source>
        <translation>Auf Ansprache</translation>
    </message>
    <message>
        <source>To sound (+3)</source>
        <translation>Auf Ansprache (+3)</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Reaktionslos</translation>
    </message>
    <message>
        <source>Unresponsive (+3)</source>
        <translation>Reaktionslos (+3)</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Auf Ansprache</translation>
    </message>
    <message>
        <source>Voice (+3)</source>
        <translation>Auf Ansprache (+3)</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Words (+3)</source>
        <translation>Wörter (+3)</translation>
    </message>
    <message>
        <source>µmol/l</source>
        <translation>µmol/l</translation>
    </message>
    <message>
        <source>0.45% saline</source>
        <translation>0.45% NaCl</translation>
    </message>
    <message>
        <source>0.9% saline</source>
        <translation>0.9% NaCl</translation>
    </message>
    <message>
        <source>3% saline</source>
        <translation>3% NaCl</translation>
    </message>
    <message>
        <source>5% dextrose</source>
        <translation>Glukose 5%</translation>
    </message>
    <message>
        <source>Elsewhere</source>
        <translation>Übrige Welt</translation>
    </message>
    <message>
        <source>L</source>
        <translation>l</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Ringer&apos;s lactate</source>
        <translation>Ringer-Laktat</translation>
    </message>
    <message>
        <source>10^9/l</source>
        <translation>10^9/l</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Raumluft</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Wach</translation>
    </message>
    <message>
        <source>Neither</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Slightly</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>≤ limit</source>
        <translation>≤ Norm</translation>
    </message>
    <message>
        <source>ml/day</source>
        <translation>ml/Tag</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Adjusted</source>
        <translation>Angepasst</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Ideal</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Detailed List</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>Interpretation...</source>
        <translation>Interpretation...</translation>
    </message>
    <message>
        <source>Large Icon</source>
        <translation>Große Symbole</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>Neuer Patient</translation>
    </message>
    <message>
        <source>Number Pad</source>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Share Values Between Forms</source>
        <translation>Werte zwischen Formularen teilen</translation>
    </message>
    <message>
        <source>Skins...</source>
        <translation>Designs...</translation>
    </message>
    <message>
        <source>Small Icon</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Rechenweg...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>There is not enough space on the disk to save %1.</source>
        <translation>Auf dem Datenträger ist nicht genug Platz, um %1 zu speichern.</translation>
    </message>
    <message>
        <source>%1 No file name was given.</source>
        <translation>%1 Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>%1 %2 names a directory, not a file.</source>
        <translation>%1 %2 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Access to %1 was denied: it is a directory.</source>
        <translation>Der Zugriff auf %1 wurde verweigert: Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>%1 %2 is not a regular file; it is left as it is.</source>
        <translation>%1 %2 ist keine normale Datei; sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 %2 of %3 is not a directory.</source>
        <translation>%1 %2 von %3 ist kein Ordner.</translation>
    </message>
    <message>
        <source>%1 The directory %2 of %3 does not exist.</source>
        <translation>%1 Der Ordner %2 von %3 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 %2 It is left as it is.</source>
        <translation>%1 %2 Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>No file was named.</source>
        <translation>Es wurde keine Datei genannt.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The settings in %1 cannot be used: %2 The defaults are used.</source>
        <translation>Die Einstellungen in %1 können nicht verwendet werden: %2 Es gelten die Standardwerte.</translation>
    </message>
    <message>
        <source>Access to %1 was denied; the settings change lasts until the program ends.</source>
        <translation>Der Zugriff auf %1 wurde verweigert; die Einstellung gilt nur bis zum Programmende.</translation>
    </message>
    <message>
        <source>%1 Quorvane does not open it a second time; close the other window, or end that process, and start again.</source>
        <translation>%1 Quorvane öffnet ihn kein zweites Mal; schließen Sie das andere Fenster oder beenden Sie diesen Prozess und starten Sie neu.</translation>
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
        <translation>Berechnet: %1</translation>
    </message>
    <message>
        <source>(no result)</source>
        <translation>(kein Ergebnis)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>The PDF %1 could not be written.</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ScoreForm</name>
    <message>
        <source>%1 %2 is not possible: no points.</source>
        <translation>%1 %2 ist nicht möglich: keine Punkte.</translation>
    </message>
    <message>
        <source>Pick: %1.</source>
        <translation>Bitte wählen: %1.</translation>
    </message>
    <message>
        <source>No sum with %1.</source>
        <translation>Keine Summe mit %1.</translation>
    </message>
    <message>
        <source>Type %1 or %2.</source>
        <translation>%1 oder %2 eingeben.</translation>
    </message>
    <message>
        <source>%1 %2 is not possible.</source>
        <translation>%1 %2 ist nicht möglich.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
</context>
<context>
    <name>Template</name>
    <message>
        <source>(x B.E.E.)</source>
        <translation>(× Grundumsatz)</translation>
    </message>
    <message>
        <source>/min</source>
        <translation>/min</translation>
    </message>
    <message>
        <source>6 ml/kg:</source>
        <translation>6 ml/kg:</translation>
    </message>
    <message>
        <source>8 ml/kg:</source>
        <translation>8 ml/kg:</translation>
    </message>
    <message>
        <source>A-a Gradient:</source>
        <translation>AaDO2:</translation>
    </message>
    <message>
        <source>ACR (opt.):</source>
        <translation>ACR (opt.):</translation>
    </message>
    <message>
        <source>AG:</source>
        <translation>AG:</translation>
    </message>
    <message>
        <source>Abnormal liver function</source>
        <translation>Leberfunktionsstörung</translation>
    </message>
    <message>
        <source>Abnormal renal function</source>
        <translation>Nierenfunktionsstörung</translation>
    </message>
    <message>
        <source>Absolute Neutrophil Count</source>
        <translation>Absolute Neutrophilenzahl</translation>
    </message>
    <message>
        <source>Absolute Neutrophil Count:</source>
        <translation>Neutr. absolut:</translation>
    </message>
    <message>
        <source>Absolute Neutrophil count</source>
        <translation>Absolute Neutrophilenzahl</translation>
    </message>
    <message>
        <source>Active cancer</source>
        <translation>Aktive Krebserkrankung</translation>
    </message>
    <message>
        <source>Actual (opt.):</source>
        <translation>Aktuell (opt.):</translation>
    </message>
    <message>
        <source>Adjusted:</source>
        <translation>Adjustiert:</translation>
    </message>
    <message>
        <source>Age Calculator</source>
        <translation>Altersrechner</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Albumin/ Creatinine Ratio:</source>
        <translation>Albumin/ Kreatinin-Quotient:</translation>
    </message>
    <message>
        <source>Albumin:</source>
        <translation>Albumin:</translation>
    </message>
    <message>
        <source>Alcohol, 8 or more drinks a week</source>
        <translation>Alkohol ≥ 8 Getränke/Woche</translation>
    </message>
    <message>
        <source>Aleolar Arterial Gradient</source>
        <translation>Alveolo-arterielle Differenz</translation>
    </message>
    <message>
        <source>Allowable Blood Loss</source>
        <translation>Tolerierbarer Blutverlust</translation>
    </message>
    <message>
        <source>Allowable Hct:</source>
        <translation>Tol. Hkt:</translation>
    </message>
    <message>
        <source>Altered mentation (GCS &lt; 15)</source>
        <translation>Vigilanzminderung (GCS &lt; 15)</translation>
    </message>
    <message>
        <source>Altitude:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Anion Gap (Albumin)</source>
        <translation>Anionenlücke (Albumin)</translation>
    </message>
    <message>
        <source>BMI:</source>
        <translation>BMI:</translation>
    </message>
    <message>
        <source>BSA:</source>
        <translation>KOF:</translation>
    </message>
    <message>
        <source>Bands:</source>
        <translation>Stabk.:</translation>
    </message>
    <message>
        <source>Basal Energy Expenditure</source>
        <translation>Grundumsatz</translation>
    </message>
    <message>
        <source>Basal Energy Expenditure:</source>
        <translation>Grund­umsatz:</translation>
    </message>
    <message>
        <source>Bazett</source>
        <translation>Bazett</translation>
    </message>
    <message>
        <source>Bedridden 3 days, surgery 12 wk</source>
        <translation>Bettlägerig 3 Tage, OP 12 Wo.</translation>
    </message>
    <message>
        <source>Black?</source>
        <translation>Schwarz?</translation>
    </message>
    <message>
        <source>Bleeding or predisposition</source>
        <translation>Blutung oder Blutungsneigung</translation>
    </message>
    <message>
        <source>Body Mass Index</source>
        <translation>Body-Mass-Index</translation>
    </message>
    <message>
        <source>Body Surface Area</source>
        <translation>Körperoberfläche</translation>
    </message>
    <message>
        <source>Body Surface Area:</source>
        <translation>KOF:</translation>
    </message>
    <message>
        <source>CHA2DS2-VA:</source>
        <translation>CHA2DS2-VA:</translation>
    </message>
    <message>
        <source>CHA2DS2-VASc</source>
        <translation>CHA2DS2-VASc</translation>
    </message>
    <message>
        <source>CHA2DS2-VASc:</source>
        <translation>CHA2DS2-VASc:</translation>
    </message>
    <message>
        <source>CURB-65</source>
        <translation>CURB-65</translation>
    </message>
    <message>
        <source>CURB-65:</source>
        <translation>CURB-65:</translation>
    </message>
    <message>
        <source>Calcium:</source>
        <translation>Calcium:</translation>
    </message>
    <message>
        <source>Calculated Osm:</source>
        <translation>Berechnete Osm.:</translation>
    </message>
    <message>
        <source>Calf 3 cm over the other side</source>
        <translation>Wade 3 cm über Gegenseite</translation>
    </message>
    <message>
        <source>Cardiac Output (Fick)</source>
        <translation>Herzzeitvolumen (Fick)</translation>
    </message>
    <message>
        <source>Cardiac Output:</source>
        <translation>HZV:</translation>
    </message>
    <message>
        <source>Clinical signs of DVT</source>
        <translation>Klinische Zeichen einer TVT</translation>
    </message>
    <message>
        <source>Cockroft to Estimate Clearence</source>
        <translation>Cockcroft-Gault: geschätzte Clearance</translation>
    </message>
    <message>
        <source>Collateral superficial veins</source>
        <translation>Oberfl. Kollateralvenen</translation>
    </message>
    <message>
        <source>Confusion (new)</source>
        <translation>Verwirrtheit (neu)</translation>
    </message>
    <message>
        <source>Corr. AG:</source>
        <translation>Korr. AG:</translation>
    </message>
    <message>
        <source>Corrected Calcium (Albumin)</source>
        <translation>Korrigiertes Calcium (Albumin)</translation>
    </message>
    <message>
        <source>Corrected Calcium:</source>
        <translation>Korr. Calcium:</translation>
    </message>
    <message>
        <source>Corrected Sodium (Glucose)</source>
        <translation>Korrigiertes Natrium (Glukose)</translation>
    </message>
    <message>
        <source>Corrected Sodium (Lipid)</source>
        <translation>Korrigiertes Natrium (Lipide)</translation>
    </message>
    <message>
        <source>Corrected Sodium (Protein)</source>
        <translation>Korrigiertes Natrium (Protein)</translation>
    </message>
    <message>
        <source>Corrected Sodium:</source>
        <translation>Korr. Natrium:</translation>
    </message>
    <message>
        <source>Correction:</source>
        <translation>Korrektur:</translation>
    </message>
    <message>
        <source>Creat. (opt.):</source>
        <translation>Krea. (opt.):</translation>
    </message>
    <message>
        <source>Creatinine Clearence:</source>
        <translation>Kreatinin-Clearance:</translation>
    </message>
    <message>
        <source>Creatinine:</source>
        <translation>Kreatinin:</translation>
    </message>
    <message>
        <source>Criteria met:</source>
        <translation>Kriterien erfüllt:</translation>
    </message>
    <message>
        <source>Current Date:</source>
        <translation>Aktuelles Datum:</translation>
    </message>
    <message>
        <source>Custom1</source>
        <translation>Custom1</translation>
    </message>
    <message>
        <source>Cystatin C:</source>
        <translation>Cystatin C:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Delta ratio:</source>
        <translation>Delta-Quotient:</translation>
    </message>
    <message>
        <source>Diabetes mellitus</source>
        <translation>Diabetes mellitus</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Diastolic:</source>
        <translation>Diastolisch:</translation>
    </message>
    <message>
        <source>Drugs: antiplatelet or NSAID</source>
        <translation>Medikamente: TAH oder NSAR</translation>
    </message>
    <message>
        <source>EABL:</source>
        <translation>Tol. Blutverlust:</translation>
    </message>
    <message>
        <source>ECG:</source>
        <translation>EKG:</translation>
    </message>
    <message>
        <source>Entire leg swollen</source>
        <translation>Ganzes Bein geschwollen</translation>
    </message>
    <message>
        <source>Equation:</source>
        <translation>Formel:</translation>
    </message>
    <message>
        <source>Estimated Clearence:</source>
        <translation>Geschätzte Clearance:</translation>
    </message>
    <message>
        <source>Estimated GFR:</source>
        <translation>eGFR:</translation>
    </message>
    <message>
        <source>FE of Sodium:</source>
        <translation>FE Natrium:</translation>
    </message>
    <message>
        <source>FEUrea</source>
        <translation>FEHarnstoff</translation>
    </message>
    <message>
        <source>FEUrea:</source>
        <translation>FEHarnstoff:</translation>
    </message>
    <message>
        <source>FiO2:</source>
        <translation>FiO2:</translation>
    </message>
    <message>
        <source>Fractional Excretion of Sodium</source>
        <translation>Fraktionelle Natriumausscheidung</translation>
    </message>
    <message>
        <source>Fractional Excretion of Urea</source>
        <translation>Fraktionelle Harnstoffausscheidung</translation>
    </message>
    <message>
        <source>Framingham</source>
        <translation>Framingham</translation>
    </message>
    <message>
        <source>Fridericia:</source>
        <translation>Fridericia:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Glomerular Filtration Rate</source>
        <translation>Glomeruläre Filtrationsrate</translation>
    </message>
    <message>
        <source>Glucose:</source>
        <translation>Glukose:</translation>
    </message>
    <message>
        <source>HAS-BLED</source>
        <translation>HAS-BLED</translation>
    </message>
    <message>
        <source>HAS-BLED:</source>
        <translation>HAS-BLED:</translation>
    </message>
    <message>
        <source>HCO3:</source>
        <translation>HCO3:</translation>
    </message>
    <message>
        <source>HEART Score</source>
        <translation>HEART-Score</translation>
    </message>
    <message>
        <source>HEART:</source>
        <translation>HEART:</translation>
    </message>
    <message>
        <source>Haemoptysis</source>
        <translation>Hämoptyse</translation>
    </message>
    <message>
        <source>Hb:</source>
        <translation>Hb:</translation>
    </message>
    <message>
        <source>Heart failure or LV dysfunction</source>
        <translation>Herzinsuff./LV-Dysfunktion</translation>
    </message>
    <message>
        <source>Heart rate:</source>
        <translation>Herzfrequenz:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>History:</source>
        <translation>Anamnese:</translation>
    </message>
    <message>
        <source>Hodges</source>
        <translation>Hodges</translation>
    </message>
    <message>
        <source>Hormone use</source>
        <translation>Hormoneinnahme</translation>
    </message>
    <message>
        <source>Hypertension</source>
        <translation>Hypertonie</translation>
    </message>
    <message>
        <source>Hypertension: systolic &gt; 160</source>
        <translation>Hypertonie: systolisch &gt; 160</translation>
    </message>
    <message>
        <source>Ideal Body Weight</source>
        <translation>Idealgewicht</translation>
    </message>
    <message>
        <source>Immobile 3 days or surgery 4 wk</source>
        <translation>Immobil 3 Tage oder OP 4 Wo.</translation>
    </message>
    <message>
        <source>KDIGO:</source>
        <translation>KDIGO:</translation>
    </message>
    <message>
        <source>Kg/m2</source>
        <translation>kg/m²</translation>
    </message>
    <message>
        <source>Labile INR (in range &lt; 60 %)</source>
        <translation>Labile INR (TTR &lt; 60 %)</translation>
    </message>
    <message>
        <source>MAP:</source>
        <translation>MAD:</translation>
    </message>
    <message>
        <source>Mean Arterial Pressure</source>
        <translation>Mittlerer arterieller Druck</translation>
    </message>
    <message>
        <source>Measured Creatinine Clearence</source>
        <translation>Gemessene Kreatinin-Clearance</translation>
    </message>
    <message>
        <source>Measured Osmolality:</source>
        <translation>Gemessene Osmolalität:</translation>
    </message>
    <message>
        <source>Microalbuminuria</source>
        <translation>Mikroalbuminurie</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n. v.</translation>
    </message>
    <message>
        <source>NumberPad</source>
        <translation>NumberPad</translation>
    </message>
    <message>
        <source>Osmolar Gap:</source>
        <translation>Osm. Lücke:</translation>
    </message>
    <message>
        <source>Other diagnosis as likely</source>
        <translation>Andere Diagn. ebenso wahrsch.</translation>
    </message>
    <message>
        <source>P/F:</source>
        <translation>P/F:</translation>
    </message>
    <message>
        <source>PBW:</source>
        <translation>PBW:</translation>
    </message>
    <message>
        <source>PE the most likely diagnosis</source>
        <translation>LE wahrscheinlichste Diagn.</translation>
    </message>
    <message>
        <source>PERC Rule</source>
        <translation>PERC-Regel</translation>
    </message>
    <message>
        <source>PaCO2:</source>
        <translation>PaCO2:</translation>
    </message>
    <message>
        <source>PaO2 FiO2 Ratio</source>
        <translation>PaO2/FiO2-Quotient</translation>
    </message>
    <message>
        <source>PaO2/FiO2 Ratio</source>
        <translation>PaO2/FiO2-Quotient</translation>
    </message>
    <message>
        <source>PaO2:</source>
        <translation>PaO2:</translation>
    </message>
    <message>
        <source>Paralysis, paresis or leg cast</source>
        <translation>Parese/Plegie oder Beingips</translation>
    </message>
    <message>
        <source>Pitting oedema, symptomatic leg</source>
        <translation>Dellenödem symptom. Bein</translation>
    </message>
    <message>
        <source>Pl. Creat:</source>
        <translation>Pl.-Krea.:</translation>
    </message>
    <message>
        <source>Plasma Creatinine:</source>
        <translation>Plasma-Kreatinin:</translation>
    </message>
    <message>
        <source>Plasma Osmolar Gap</source>
        <translation>Osmotische Lücke (Plasma)</translation>
    </message>
    <message>
        <source>Plasma Sodium:</source>
        <translation>Plasma-Natrium:</translation>
    </message>
    <message>
        <source>Plasma creat.:</source>
        <translation>Plasma-Krea.:</translation>
    </message>
    <message>
        <source>Plasma urea:</source>
        <translation>Plasma-Harnstoff:</translation>
    </message>
    <message>
        <source>Polys:</source>
        <translation>Seg.:</translation>
    </message>
    <message>
        <source>Predicted Body Weight</source>
        <translation>Standardkörpergewicht</translation>
    </message>
    <message>
        <source>Previous DVT</source>
        <translation>Frühere TVT</translation>
    </message>
    <message>
        <source>Previous DVT or PE</source>
        <translation>Frühere TVT oder LE</translation>
    </message>
    <message>
        <source>Prior DVT or PE</source>
        <translation>Frühere TVT oder LE</translation>
    </message>
    <message>
        <source>Protein:</source>
        <translation>Protein:</translation>
    </message>
    <message>
        <source>Q-T Interval:</source>
        <translation>QT-Intervall:</translation>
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
        <translation>QT:</translation>
    </message>
    <message>
        <source>QTc (Four Formulas)</source>
        <translation>QTc (vier Formeln)</translation>
    </message>
    <message>
        <source>R-R Interval:</source>
        <translation>RR-Intervall:</translation>
    </message>
    <message>
        <source>R.Q.:</source>
        <translation>RQ:</translation>
    </message>
    <message>
        <source>REE:</source>
        <translation>REE:</translation>
    </message>
    <message>
        <source>Respiratory rate:</source>
        <translation>Atemfrequenz:</translation>
    </message>
    <message>
        <source>Resting Energy (Mifflin)</source>
        <translation>Ruheumsatz (Mifflin)</translation>
    </message>
    <message>
        <source>Resting Energy (Mifflin-St Jeor)</source>
        <translation>Ruheumsatz (Mifflin-St Jeor)</translation>
    </message>
    <message>
        <source>Risk factors:</source>
        <translation>Risikofaktoren:</translation>
    </message>
    <message>
        <source>SBP &lt; 90 or DBP ≤ 60</source>
        <translation>SBD &lt; 90 oder DBD ≤ 60</translation>
    </message>
    <message>
        <source>SaO2 on air:</source>
        <translation>SaO2 bei Raumluft:</translation>
    </message>
    <message>
        <source>SaO2:</source>
        <translation>SaO2:</translation>
    </message>
    <message>
        <source>Serum  Na:</source>
        <translation>Serum-Na:</translation>
    </message>
    <message>
        <source>Serum Anion Gap</source>
        <translation>Anionenlücke (Serum)</translation>
    </message>
    <message>
        <source>Serum Anion Gap:</source>
        <translation>Anionenlücke:</translation>
    </message>
    <message>
        <source>Serum Cl:</source>
        <translation>Serum-Cl:</translation>
    </message>
    <message>
        <source>Serum HCO3-:</source>
        <translation>Serum-HCO3-:</translation>
    </message>
    <message>
        <source>Serum Na:</source>
        <translation>Serum-Na:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Sodium:</source>
        <translation>Natrium:</translation>
    </message>
    <message>
        <source>Starting Hct:</source>
        <translation>Ausgangs-Hkt:</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Schlaganfall</translation>
    </message>
    <message>
        <source>Stroke, TIA or thromboembolism</source>
        <translation>Schlaganfall, TIA, Embolie</translation>
    </message>
    <message>
        <source>Surgery or trauma, 4 weeks</source>
        <translation>OP oder Trauma, 4 Wochen</translation>
    </message>
    <message>
        <source>SvO2:</source>
        <translation>SvO2:</translation>
    </message>
    <message>
        <source>Systolic:</source>
        <translation>Systolisch:</translation>
    </message>
    <message>
        <source>Tender along the deep veins</source>
        <translation>Druckschmerz tiefe Venen</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Total WBC:</source>
        <translation>Leukozyten:</translation>
    </message>
    <message>
        <source>Triglyceride:</source>
        <translation>Triglyzeride:</translation>
    </message>
    <message>
        <source>Troponin:</source>
        <translation>Troponin:</translation>
    </message>
    <message>
        <source>Unilateral leg swelling</source>
        <translation>Einseitige Beinschwellung</translation>
    </message>
    <message>
        <source>Urea:</source>
        <translation>Harnstoff:</translation>
    </message>
    <message>
        <source>Urinary Albumin:</source>
        <translation>Urin-Albumin:</translation>
    </message>
    <message>
        <source>Urinary Anion Gap</source>
        <translation>Anionenlücke (Urin)</translation>
    </message>
    <message>
        <source>Urinary Anion Gap:</source>
        <translation>Urin-Anionenlücke:</translation>
    </message>
    <message>
        <source>Urinary Cl:</source>
        <translation>Urin-Cl:</translation>
    </message>
    <message>
        <source>Urinary Creatinine:</source>
        <translation>Urin-Kreatinin:</translation>
    </message>
    <message>
        <source>Urinary K:</source>
        <translation>Urin-K:</translation>
    </message>
    <message>
        <source>Urinary Na:</source>
        <translation>Urin-Na:</translation>
    </message>
    <message>
        <source>Urinary Sodium:</source>
        <translation>Urin-Natrium:</translation>
    </message>
    <message>
        <source>Urine Volume:</source>
        <translation>Urinvol.:</translation>
    </message>
    <message>
        <source>Urine creat.:</source>
        <translation>Urin-Krea.:</translation>
    </message>
    <message>
        <source>Urine urea:</source>
        <translation>Urin-Harnstoff:</translation>
    </message>
    <message>
        <source>VO2:</source>
        <translation>VO2:</translation>
    </message>
    <message>
        <source>Vascular: MI, PAD, aortic plaque</source>
        <translation>Gefäße: MI, pAVK, Aortenplaque</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <source>Wells Score (DVT)</source>
        <translation>Wells-Score (TVT)</translation>
    </message>
    <message>
        <source>Wells Score (PE)</source>
        <translation>Wells-Score (LE)</translation>
    </message>
    <message>
        <source>Wells:</source>
        <translation>Wells:</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>c/mm3</source>
        <translation>/mm³</translation>
    </message>
    <message>
        <source>eGFR (CKD-EPI 2021)</source>
        <translation>eGFR (CKD-EPI 2021)</translation>
    </message>
    <message>
        <source>eGFR (Cystatin C)</source>
        <translation>eGFR (Cystatin C)</translation>
    </message>
    <message>
        <source>eGFR:</source>
        <translation>eGFR:</translation>
    </message>
    <message>
        <source>eGFRcr-cys:</source>
        <translation>eGFRcr-cys:</translation>
    </message>
    <message>
        <source>eGFRcys:</source>
        <translation>eGFRcys:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>m2</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>mg/L</source>
        <translation>mg/l</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>ml/min</source>
        <translation>ml/min</translation>
    </message>
    <message>
        <source>ml/min/1.73m2</source>
        <translation>ml/min/1.73m²</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>mmHg</translation>
    </message>
    <message>
        <source>mmol/L</source>
        <translation>mmol/l</translation>
    </message>
    <message>
        <source>mmol/l</source>
        <translation>mmol/l</translation>
    </message>
    <message>
        <source>mosm/kg</source>
        <translation>mosm/kg</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>or RR:</source>
        <translation>oder RR:</translation>
    </message>
    <message>
        <source>per day</source>
        <translation>pro Tag</translation>
    </message>
    <message>
        <source>qSOFA</source>
        <translation>qSOFA</translation>
    </message>
    <message>
        <source>qSOFA:</source>
        <translation>qSOFA:</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>10^9/l</source>
        <translation>10⁹/l</translation>
    </message>
    <message>
        <source>Air or oxygen:</source>
        <translation>Raumluft/O2:</translation>
    </message>
    <message>
        <source>Ascites:</source>
        <translation>Aszites:</translation>
    </message>
    <message>
        <source>Bilirubin:</source>
        <translation>Bilirubin:</translation>
    </message>
    <message>
        <source>Child-Pugh</source>
        <translation>Child-Pugh</translation>
    </message>
    <message>
        <source>Child-Pugh:</source>
        <translation>Child-Pugh:</translation>
    </message>
    <message>
        <source>Consciousness:</source>
        <translation>Bewusstsein:</translation>
    </message>
    <message>
        <source>Dialysis ×2 in 7 d, CVVHD 24 h</source>
        <translation>Dialyse 2× in 7 d, CVVHD 24 h</translation>
    </message>
    <message>
        <source>Encephalopathy:</source>
        <translation>Enzephalopathie:</translation>
    </message>
    <message>
        <source>Eye:</source>
        <translation>Augenöffnen:</translation>
    </message>
    <message>
        <source>GCS-P:</source>
        <translation>GCS-P:</translation>
    </message>
    <message>
        <source>GCS:</source>
        <translation>GCS:</translation>
    </message>
    <message>
        <source>Glasgow Coma Scale</source>
        <translation>Glasgow Coma Scale</translation>
    </message>
    <message>
        <source>INR:</source>
        <translation>INR:</translation>
    </message>
    <message>
        <source>MELD 3.0</source>
        <translation>MELD 3.0</translation>
    </message>
    <message>
        <source>MELD 3.0:</source>
        <translation>MELD 3.0:</translation>
    </message>
    <message>
        <source>MELD-Na:</source>
        <translation>MELD-Na:</translation>
    </message>
    <message>
        <source>Motor:</source>
        <translation>Motor. Reaktion:</translation>
    </message>
    <message>
        <source>NEWS2</source>
        <translation>NEWS2</translation>
    </message>
    <message>
        <source>NEWS2:</source>
        <translation>NEWS2:</translation>
    </message>
    <message>
        <source>PaO2/FiO2:</source>
        <translation>PaO2/FiO2:</translation>
    </message>
    <message>
        <source>Platelets:</source>
        <translation>Thrombozyten:</translation>
    </message>
    <message>
        <source>Pulse:</source>
        <translation>Puls:</translation>
    </message>
    <message>
        <source>Pupils unreactive:</source>
        <translation>Pup. lichtstarr:</translation>
    </message>
    <message>
        <source>SOFA</source>
        <translation>SOFA</translation>
    </message>
    <message>
        <source>SOFA:</source>
        <translation>SOFA:</translation>
    </message>
    <message>
        <source>SpO2 scale:</source>
        <translation>SpO2-Skala:</translation>
    </message>
    <message>
        <source>SpO2:</source>
        <translation>SpO2:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Urine output:</source>
        <translation>Urinausscheidung:</translation>
    </message>
    <message>
        <source>Vasopressors:</source>
        <translation>Vasopressoren:</translation>
    </message>
    <message>
        <source>Ventilated or CPAP</source>
        <translation>Beatmet oder CPAP</translation>
    </message>
    <message>
        <source>Verbal:</source>
        <translation>Verbale Reaktion:</translation>
    </message>
    <message>
        <source>ml/day</source>
        <translation>ml/Tag</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>2 years:</source>
        <translation>2 Jahre:</translation>
    </message>
    <message>
        <source>5 years:</source>
        <translation>5 Jahre:</translation>
    </message>
    <message>
        <source>ACR:</source>
        <translation>ACR:</translation>
    </message>
    <message>
        <source>CKiD U25:</source>
        <translation>CKiD U25:</translation>
    </message>
    <message>
        <source>Deficit:</source>
        <translation>Defizit:</translation>
    </message>
    <message>
        <source>Expected PaCO2 (Winter)</source>
        <translation>Erwarteter PaCO2 (Winter)</translation>
    </message>
    <message>
        <source>Expected:</source>
        <translation>Erwartet:</translation>
    </message>
    <message>
        <source>Free Water Deficit</source>
        <translation>Freiwasserdefizit</translation>
    </message>
    <message>
        <source>Infusate:</source>
        <translation>Infusion:</translation>
    </message>
    <message>
        <source>Kidney Failure Risk</source>
        <translation>Nierenversagensrisiko</translation>
    </message>
    <message>
        <source>L</source>
        <translation>l</translation>
    </message>
    <message>
        <source>Na per L:</source>
        <translation>Na pro l:</translation>
    </message>
    <message>
        <source>PaCO2 (opt.):</source>
        <translation>PaCO2 (opt.):</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Schwartz:</source>
        <translation>Schwartz:</translation>
    </message>
    <message>
        <source>TBW:</source>
        <translation>GKW:</translation>
    </message>
    <message>
        <source>Target Na:</source>
        <translation>Ziel-Na:</translation>
    </message>
    <message>
        <source>Verdict:</source>
        <translation>Bewertung:</translation>
    </message>
    <message>
        <source>eGFR (Children)</source>
        <translation>eGFR (Kinder)</translation>
    </message>
    <message>
        <source>eGFR (EKFC)</source>
        <translation>eGFR (EKFC)</translation>
    </message>
    <message>
        <source>Ideal weight:</source>
        <translation>Idealgew.:</translation>
    </message>
    <message>
        <source>Weight used:</source>
        <translation>Verwendet:</translation>
    </message>
</context>
<context>
    <name>Working</name>
    <message>
        <source>Reference: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>%1 is not answered</source>
        <translation>%1 ist nicht beantwortet</translation>
    </message>
    <message>
        <source>No %1: %2.</source>
        <translation>Kein %1: %2.</translation>
    </message>
    <message>
        <source>%1: empty, read as %2</source>
        <translation>%1: leer, gelesen als %2</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number, read as %3</source>
        <translation>%1: „%2“ ist keine Zahl, gelesen als %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; read as %3</source>
        <translation>%1: „%2“ gelesen als %3</translation>
    </message>
    <message>
        <source>%1: %2 (read as 0)</source>
        <translation>%1: %2 (als 0 gelesen)</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <translation>Ergebnis: %1</translation>
    </message>
    <message>
        <source>No result: %1</source>
        <translation>Kein Ergebnis: %1</translation>
    </message>
    <message>
        <source>140 − age</source>
        <translation>140 − Alter</translation>
    </message>
    <message>
        <source>ACR</source>
        <translation>ACR</translation>
    </message>
    <message>
        <source>ACR (mg/g) = urinary albumin (ug/dL) ÷ urinary creatinine (mg/dl)</source>
        <translation>ACR (mg/g) = Urin-Albumin (µg/dl) ÷ Urin-Kreatinin (mg/dl)</translation>
    </message>
    <message>
        <source>ACR in mg/mmol (113.12 g/mol creatinine)</source>
        <translation>ACR in mg/mmol (113.12 g/mol Kreatinin)</translation>
    </message>
    <message>
        <source>ANC</source>
        <translation>ANC</translation>
    </message>
    <message>
        <source>ANC = total WBC × (polys + bands) ÷ 100</source>
        <translation>ANC = Leukozyten × (Segmentkernige + Stabkernige) ÷ 100</translation>
    </message>
    <message>
        <source>Age = current date − date of birth, in whole days; weeks = days ÷ 7, months = days ÷ 30.4368, years = days ÷ 365.2422</source>
        <translation>Alter = aktuelles Datum − Geburtsdatum, in ganzen Tagen; Wochen = Tage ÷ 7, Monate = Tage ÷ 30.4368, Jahre = Tage ÷ 365.2422</translation>
    </message>
    <message>
        <source>Albumin below 40</source>
        <translation>Albumin unter 40</translation>
    </message>
    <message>
        <source>Albumin in ug/dL</source>
        <translation>Albumin in µg/dl</translation>
    </message>
    <message>
        <source>Allowable loss</source>
        <translation>Tolerierbarer Verlust</translation>
    </message>
    <message>
        <source>Anion gap = Na − (Cl + HCO3)</source>
        <translation>Anionenlücke = Na − (Cl + HCO3)</translation>
    </message>
    <message>
        <source>A–a gradient = FiO2 × (PB − 47) − PaCO2 ÷ RQ − PaO2 (mmHg)</source>
        <translation>AaDO2 = FiO2 × (PB − 47) − PaCO2 ÷ RQ − PaO2 (mmHg)</translation>
    </message>
    <message>
        <source>BEE</source>
        <translation>Grundumsatz</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <source>BMI = weight (kg) ÷ height (m)²</source>
        <translation>BMI = Gewicht (kg) ÷ Größe (m)²</translation>
    </message>
    <message>
        <source>BSA</source>
        <translation>KOF</translation>
    </message>
    <message>
        <source>Bazett: QTc = QT ÷ √RR (both in s)</source>
        <translation>Bazett: QTc = QT ÷ √RR (beide in s)</translation>
    </message>
    <message>
        <source>Blood volume</source>
        <translation>Blutvolumen</translation>
    </message>
    <message>
        <source>CI</source>
        <translation>HI</translation>
    </message>
    <message>
        <source>CO</source>
        <translation>HZV</translation>
    </message>
    <message>
        <source>CO (l/min) = VO2 (ml/min) ÷ ((SaO2 − SvO2) × Hb (g/dL) × 13.4)</source>
        <translation>HZV (l/min) = VO2 (ml/min) ÷ ((SaO2 − SvO2) × Hb (g/dl) × 13.4)</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>Berechnet</translation>
    </message>
    <message>
        <source>Calculated osmolality = 2 × Na + glucose + urea (all mmol/l)</source>
        <translation>Berechnete Osmolalität = 2 × Na + Glukose + Harnstoff (alle mmol/l)</translation>
    </message>
    <message>
        <source>Cl + HCO3</source>
        <translation>Cl + HCO3</translation>
    </message>
    <message>
        <source>Clearance</source>
        <translation>Clearance</translation>
    </message>
    <message>
        <source>Clearance (ml/min) = urinary Cr × volume ÷ (time (min) × plasma Cr)</source>
        <translation>Clearance (ml/min) = Urin-Krea. × Volumen ÷ (Zeit (min) × Plasma-Krea.)</translation>
    </message>
    <message>
        <source>Corrected Ca</source>
        <translation>Korr. Ca</translation>
    </message>
    <message>
        <source>Corrected Ca (mmol/L) = Ca + 0.02 × (40 − albumin (g/l))</source>
        <translation>Korr. Ca (mmol/l) = Ca + 0.02 × (40 − Albumin (g/l))</translation>
    </message>
    <message>
        <source>Corrected Na</source>
        <translation>Korr. Na</translation>
    </message>
    <message>
        <source>Corrected Na = Na + 0.025 × (total protein (g/L) − 80)</source>
        <translation>Korr. Na = Na + 0.025 × (Gesamteiweiß (g/l) − 80)</translation>
    </message>
    <message>
        <source>Corrected Na = Na + 0.2 × triglyceride (mmol/l)</source>
        <translation>Korr. Na = Na + 0.2 × Triglyzeride (mmol/l)</translation>
    </message>
    <message>
        <source>Corrected Na = Na + 2/7 × (glucose (mmol/l) − 5)</source>
        <translation>Korr. Na = Na + 2/7 × (Glukose (mmol/l) − 5)</translation>
    </message>
    <message>
        <source>CrCl</source>
        <translation>CrCl</translation>
    </message>
    <message>
        <source>CrCl (ml/min) = (140 − age) × weight (kg) × k ÷ creatinine (umol/l), k = 1.03 (female)</source>
        <translation>CrCl (ml/min) = (140 − Alter) × Gewicht (kg) × k ÷ Kreatinin (µmol/l), k = 1.03 (weiblich)</translation>
    </message>
    <message>
        <source>CrCl (ml/min) = (140 − age) × weight (kg) × k ÷ creatinine (umol/l), k = 1.23 (male)</source>
        <translation>CrCl (ml/min) = (140 − Alter) × Gewicht (kg) × k ÷ Kreatinin (µmol/l), k = 1.23 (männlich)</translation>
    </message>
    <message>
        <source>Creatinine in mg/dl</source>
        <translation>Kreatinin in mg/dl</translation>
    </message>
    <message>
        <source>EABL (ml) = weight × blood volume per kg × (starting Hct − allowable Hct) ÷ starting Hct</source>
        <translation>Tol. Blutverlust (ml) = Gewicht × Blutvolumen pro kg × (Ausgangs-Hkt − tolerierbarer Hkt) ÷ Ausgangs-Hkt</translation>
    </message>
    <message>
        <source>Energy = BEE × correction (W kg, H cm, A years)</source>
        <translation>Energie = Grundumsatz × Korrektur (W kg, H cm, A Jahre)</translation>
    </message>
    <message>
        <source>FENa</source>
        <translation>FENa</translation>
    </message>
    <message>
        <source>FENa (%) = (plasma Cr × urinary Na) ÷ (urinary Cr × plasma Na) × 100</source>
        <translation>FENa (%) = (Plasma-Krea. × Urin-Na) ÷ (Urin-Krea. × Plasma-Na) × 100</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>GFR = 170 × Cr (mg/dl)^−0.999 × age^−0.176 × BUN (mg/dL)^−0.170 × albumin (g/dL)^0.318 × 1.180 (black) × 0.762 (female)</source>
        <translation>GFR = 170 × Krea. (mg/dl)^−0.999 × Alter^−0.176 × BUN (mg/dl)^−0.170 × Albumin (g/dl)^0.318 × 1.180 (schwarz) × 0.762 (weiblich)</translation>
    </message>
    <message>
        <source>GFR = 186 × Cr (mg/dl)^−1.154 × age^−0.203 × 1.21 (black) × 0.742 (female)</source>
        <translation>GFR = 186 × Krea. (mg/dl)^−1.154 × Alter^−0.203 × 1.21 (schwarz) × 0.742 (weiblich)</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>Glucose above 5</source>
        <translation>Glukose über 5</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Harris–Benedict, men: BEE (kcal) = 66 + 13.7 × W + 5 × H − 6.8 × A</source>
        <translation>Harris-Benedict, Männer: Grundumsatz (kcal) = 66 + 13.7 × W + 5 × H − 6.8 × A</translation>
    </message>
    <message>
        <source>Harris–Benedict, women: BEE (kcal) = 655 + 9.6 × W + 1.8 × H − 4.7 × A</source>
        <translation>Harris-Benedict, Frauen: Grundumsatz (kcal) = 655 + 9.6 × W + 1.8 × H − 4.7 × A</translation>
    </message>
    <message>
        <source>Height in inches</source>
        <translation>Größe in Zoll</translation>
    </message>
    <message>
        <source>Height in m</source>
        <translation>Größe in m</translation>
    </message>
    <message>
        <source>IBW</source>
        <translation>Idealgewicht</translation>
    </message>
    <message>
        <source>IBW in lb</source>
        <translation>Idealgewicht in lb</translation>
    </message>
    <message>
        <source>In KiloJoules</source>
        <translation>In kJ</translation>
    </message>
    <message>
        <source>In box</source>
        <translation>In Kästchen</translation>
    </message>
    <message>
        <source>In cmH20</source>
        <translation>In cmH2O</translation>
    </message>
    <message>
        <source>In kPa</source>
        <translation>In kPa</translation>
    </message>
    <message>
        <source>In mg/L</source>
        <translation>In mg/l</translation>
    </message>
    <message>
        <source>In mg/dl</source>
        <translation>In mg/dl</translation>
    </message>
    <message>
        <source>In ms</source>
        <translation>In ms</translation>
    </message>
    <message>
        <source>Inches over 5 ft</source>
        <translation>Zoll über 5 ft</translation>
    </message>
    <message>
        <source>Inspired PO2</source>
        <translation>Inspiratorischer PO2</translation>
    </message>
    <message>
        <source>Minutes × plasma Cr</source>
        <translation>Minuten × Plasma-Krea.</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Na + K</source>
        <translation>Na + K</translation>
    </message>
    <message>
        <source>Neutrophils</source>
        <translation>Neutrophile</translation>
    </message>
    <message>
        <source>Osmolar gap = measured − calculated</source>
        <translation>Osmotische Lücke = gemessen − berechnet</translation>
    </message>
    <message>
        <source>PB (Quorvane&apos;s estimate, scale height 7000 m)</source>
        <translation>PB (Schätzung von Quorvane, Skalenhöhe 7000 m)</translation>
    </message>
    <message>
        <source>PB = 760 × e^(−altitude (m) ÷ 7000)</source>
        <translation>PB = 760 × e^(−Höhe (m) ÷ 7000)</translation>
    </message>
    <message>
        <source>PaCO2 in mmHg</source>
        <translation>PaCO2 in mmHg</translation>
    </message>
    <message>
        <source>PaCO2 ÷ RQ</source>
        <translation>PaCO2 ÷ RQ</translation>
    </message>
    <message>
        <source>PaO2 in mmHg</source>
        <translation>PaO2 in mmHg</translation>
    </message>
    <message>
        <source>Per 1.72 m2</source>
        <translation>Pro 1.72 m²</translation>
    </message>
    <message>
        <source>Plasma Cr × urinary Na</source>
        <translation>Plasma-Krea. × Urin-Na</translation>
    </message>
    <message>
        <source>Product of the powers</source>
        <translation>Produkt der Potenzen</translation>
    </message>
    <message>
        <source>Protein above 80</source>
        <translation>Protein über 80</translation>
    </message>
    <message>
        <source>QTc</source>
        <translation>QTc</translation>
    </message>
    <message>
        <source>SaO2 − SvO2</source>
        <translation>SaO2 − SvO2</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Spanne</translation>
    </message>
    <message>
        <source>Time in minutes</source>
        <translation>Zeit in Minuten</translation>
    </message>
    <message>
        <source>Urinary Cr × plasma Na</source>
        <translation>Urin-Krea. × Plasma-Na</translation>
    </message>
    <message>
        <source>Urinary Cr × volume</source>
        <translation>Urin-Krea. × Volumen</translation>
    </message>
    <message>
        <source>Urinary anion gap = Na + K − Cl</source>
        <translation>Urin-Anionenlücke = Na + K − Cl</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>age^−0.203 × Cr^−1.154</source>
        <translation>Alter^−0.203 × Krea.^−1.154</translation>
    </message>
    <message>
        <source>a–v O2 difference</source>
        <translation>avDO2</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>the cardiac index needs the BSA.</source>
        <translation>Der Herzindex braucht die KOF.</translation>
    </message>
    <message>
        <source>the total WBC is 0.</source>
        <translation>Die Leukozytenzahl ist 0.</translation>
    </message>
    <message>
        <source>the weight or the creatinine is 0.</source>
        <translation>Gewicht oder Kreatinin ist 0.</translation>
    </message>
    <message>
        <source>the weight or the height is 0.</source>
        <translation>Gewicht oder Größe ist 0.</translation>
    </message>
    <message>
        <source>× 0.742 (female)</source>
        <translation>× 0.742 (weiblich)</translation>
    </message>
    <message>
        <source>× 0.762 (female)</source>
        <translation>× 0.762 (weiblich)</translation>
    </message>
    <message>
        <source>× 1.18 (black)</source>
        <translation>× 1.18 (schwarz)</translation>
    </message>
    <message>
        <source>× 1.21 (black)</source>
        <translation>× 1.21 (schwarz)</translation>
    </message>
    <message>
        <source>× correction</source>
        <translation>× Korrektur</translation>
    </message>
    <message>
        <source>%1: missing, no result</source>
        <translation>%1: fehlt, kein Ergebnis</translation>
    </message>
    <message>
        <source>AG = Na − (Cl + HCO3); corrected AG = AG + 0.25 × (40 − albumin g/l); delta ratio = (corrected AG − 12) / (24 − HCO3)</source>
        <translation>AG = Na − (Cl + HCO3); korrigierte AG = AG + 0.25 × (40 − Albumin g/l); Delta-Quotient = (korrigierte AG − 12) / (24 − HCO3)</translation>
    </message>
    <message>
        <source>Du Bois: BSA = 0.007184 × height (cm)^0.725 × weight (kg)^0.425</source>
        <translation>Du Bois: KOF = 0.007184 × Größe (cm)^0.725 × Gewicht (kg)^0.425</translation>
    </message>
    <message>
        <source>Haycock: BSA = 0.024265 × height (cm)^0.3964 × weight (kg)^0.5378</source>
        <translation>Haycock: KOF = 0.024265 × Größe (cm)^0.3964 × Gewicht (kg)^0.5378</translation>
    </message>
    <message>
        <source>Mosteller: BSA = √(height (cm) × weight (kg) ÷ 3600)</source>
        <translation>Mosteller: KOF = √(Größe (cm) × Gewicht (kg) ÷ 3600)</translation>
    </message>
    <message>
        <source>Blood volume: %1, %2 ml/kg</source>
        <translation>Blutvolumen: %1, %2 ml/kg</translation>
    </message>
    <message>
        <source>no group</source>
        <translation>keine Gruppe</translation>
    </message>
    <message>
        <source>BUN = urea = %1 mmol/l (the same molar amount)</source>
        <translation>BUN = Harnstoff = %1 mmol/l (dieselbe Stoffmenge)</translation>
    </message>
    <message>
        <source>Sex: %1; black: %2</source>
        <translation>Geschlecht: %1; schwarz: %2</translation>
    </message>
    <message>
        <source>female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>In the equation&apos;s units: Cr %1 mg/dl, BUN %2 mg/dL, albumin %3 g/dL</source>
        <translation>In den Einheiten der Formel: Krea. %1 mg/dl, BUN %2 mg/dl, Albumin %3 g/dl</translation>
    </message>
    <message>
        <source>Urea = BUN = %1 mmol/l (the same molar amount)</source>
        <translation>Harnstoff = BUN = %1 mmol/l (dieselbe Stoffmenge)</translation>
    </message>
    <message>
        <source>Robinson, men: IBW (kg) = 51.65 + 1.85 × (height in inches − 60)</source>
        <translation>Robinson, Männer: Idealgewicht (kg) = 51.65 + 1.85 × (Größe in Zoll − 60)</translation>
    </message>
    <message>
        <source>Robinson, women: IBW (kg) = 48.67 + 1.65 × (height in inches − 60)</source>
        <translation>Robinson, Frauen: Idealgewicht (kg) = 48.67 + 1.65 × (Größe in Zoll − 60)</translation>
    </message>
    <message>
        <source>%1 or %2 is not answered</source>
        <translation>%1 oder %2 ist nicht beantwortet</translation>
    </message>
    <message>
        <source>%1 is not possible</source>
        <translation>%1 ist nicht möglich</translation>
    </message>
    <message>
        <source>(not counted: the higher of the two counts)</source>
        <translation>(nicht gezählt: es zählt der höhere Wert)</translation>
    </message>
    <message>
        <source>MELD 3.0</source>
        <translation>MELD 3.0</translation>
    </message>
    <message>
        <source>MELD(i)</source>
        <translation>MELD(i)</translation>
    </message>
    <message>
        <source>MELD-Na</source>
        <translation>MELD-Na</translation>
    </message>
    <message>
        <source>%1 %2 is taken as %3 (bounds %4–%5)</source>
        <translation>%1 %2 wird als %3 gerechnet (Grenzen %4–%5)</translation>
    </message>
    <message>
        <source>Dialysis: creatinine is taken as %1</source>
        <translation>Dialyse: Kreatinin wird als %1 gerechnet</translation>
    </message>
    <message>
        <source>MELD(i) under 12: no sodium term</source>
        <translation>MELD(i) unter 12: kein Natriumterm</translation>
    </message>
    <message>
        <source>Expected PaCO2 = 1.5 × HCO3 + 8 ± 2 mmHg</source>
        <translation>Erwarteter PaCO2 = 1.5 × HCO3 + 8 ± 2 mmHg</translation>
    </message>
    <message>
        <source>Winter&apos;s formula is for a metabolic acidosis: HCO3 %1 is not low (22 or more).</source>
        <translation>Die Winters-Formel gilt für eine metabolische Azidose: HCO3 %1 ist nicht erniedrigt (22 oder mehr).</translation>
    </message>
    <message>
        <source>Not applicable</source>
        <translation>Nicht anwendbar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Expected = 1.5 x %1 + 8 = %2 mmHg (%3 to %4 mmHg)</source>
        <translation>Erwartet = 1.5 × %1 + 8 = %2 mmHg (%3 bis %4 mmHg)</translation>
    </message>
    <message>
        <source>In %1: %2 (%3)</source>
        <translation>In %1: %2 (%3)</translation>
    </message>
    <message>
        <source>Above: added respiratory acidosis</source>
        <translation>Darüber: zusätzliche respiratorische Azidose</translation>
    </message>
    <message>
        <source>Below: added respiratory alkalosis</source>
        <translation>Darunter: zusätzliche respiratorische Alkalose</translation>
    </message>
    <message>
        <source>Within: appropriate compensation</source>
        <translation>Im Bereich: angemessene Kompensation</translation>
    </message>
    <message>
        <source>Measured against the range: %1</source>
        <translation>Gemessen am Bereich: %1</translation>
    </message>
    <message>
        <source>Expected PaCO2</source>
        <translation>Erwarteter PaCO2</translation>
    </message>
    <message>
        <source>Expected range</source>
        <translation>Erwarteter Bereich</translation>
    </message>
    <message>
        <source>PaCO2 verdict</source>
        <translation>PaCO2-Bewertung</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nicht definiert</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>-infinite</source>
        <translation>-unendlich</translation>
    </message>
    <message>
        <source>Corrected AG = %1 + 0.25 × (40 − %2) = %3 mmol/l</source>
        <translation>Korrigierte AG = %1 + 0.25 × (40 − %2) = %3 mmol/l</translation>
    </message>
    <message>
        <source>the corrected gap is not raised (12 or less)</source>
        <translation>die korrigierte Anionenlücke ist nicht erhöht (12 oder weniger)</translation>
    </message>
    <message>
        <source>HCO3 is not low (22 or more)</source>
        <translation>HCO3 ist nicht erniedrigt (22 oder mehr)</translation>
    </message>
    <message>
        <source>Delta ratio not applicable: %1.</source>
        <translation>Delta-Quotient nicht anwendbar: %1.</translation>
    </message>
    <message>
        <source>Delta ratio = (%1 − 12) / (24 − %2) = %3 / %4 = %5</source>
        <translation>Delta-Quotient = (%1 − 12) / (24 − %2) = %3 / %4 = %5</translation>
    </message>
    <message>
        <source>Bedside Schwartz = 0.413 × height (cm) / Scr (mg/dl); CKiD U25 = K × height (m) / Scr (mg/dl)</source>
        <translation>Bedside-Schwartz = 0.413 × Größe (cm) / Krea. (mg/dl); CKiD U25 = K × Größe (m) / Krea. (mg/dl)</translation>
    </message>
    <message>
        <source>Age %1 years</source>
        <translation>Alter %1 Jahre</translation>
    </message>
    <message>
        <source>Bedside Schwartz holds for ages 1 to 17.</source>
        <translation>Bedside-Schwartz gilt für das Alter von 1 bis 17 Jahren.</translation>
    </message>
    <message>
        <source>Bedside Schwartz: not shown, %1</source>
        <translation>Bedside-Schwartz: nicht angezeigt, %1</translation>
    </message>
    <message>
        <source>Bedside Schwartz = 0.413 x %1 / %2 = %3 ml/min/1.73m2</source>
        <translation>Bedside-Schwartz = 0.413 × %1 / %2 = %3 ml/min/1.73 m²</translation>
    </message>
    <message>
        <source>CKiD U25 holds for ages 1 to 25.</source>
        <translation>CKiD U25 gilt für das Alter von 1 bis 25 Jahren.</translation>
    </message>
    <message>
        <source>CKiD U25: not shown, %1</source>
        <translation>CKiD U25: nicht angezeigt, %1</translation>
    </message>
    <message>
        <source>CKiD U25: K = %1 (male), %1 x %2 / %3 = %4 ml/min/1.73m2</source>
        <translation>CKiD U25: K = %1 (männlich), %1 × %2 / %3 = %4 ml/min/1.73 m²</translation>
    </message>
    <message>
        <source>CKiD U25: K = %1 (female), %1 x %2 / %3 = %4 ml/min/1.73m2</source>
        <translation>CKiD U25: K = %1 (weiblich), %1 × %2 / %3 = %4 ml/min/1.73 m²</translation>
    </message>
    <message>
        <source>eGFRcr = 142 × min(Scr/κ, 1)^α × max(Scr/κ, 1)^−1.200 × 0.9938^age × 1.012 [if female]</source>
        <translation>eGFRcr = 142 × min(Krea./κ, 1)^α × max(Krea./κ, 1)^−1.200 × 0.9938^Alter × 1.012 [bei Frauen]</translation>
    </message>
    <message>
        <source>%1: κ = %2, α = %3</source>
        <translation>%1: κ = %2, α = %3</translation>
    </message>
    <message>
        <source>min term = %1, max term = %2, 0.9938^age = %3</source>
        <translation>Min-Term = %1, Max-Term = %2, 0.9938^Alter = %3</translation>
    </message>
    <message>
        <source>eGFR = %1 = %2 ml/min/1.73m2</source>
        <translation>eGFR = %1 = %2 ml/min/1.73 m²</translation>
    </message>
    <message>
        <source>KDIGO 2024 heat map: %1</source>
        <translation>KDIGO-2024-Risikomatrix: %1</translation>
    </message>
    <message>
        <source>eGFRcys = 133 × min(Scys/0.8, 1)^−0.499 × max(Scys/0.8, 1)^−1.328 × 0.996^age × 0.932 [if female]</source>
        <translation>eGFRcys = 133 × min(Cys/0.8, 1)^−0.499 × max(Cys/0.8, 1)^−1.328 × 0.996^Alter × 0.932 [bei Frauen]</translation>
    </message>
    <message>
        <source>Age %1 years, female</source>
        <translation>Alter %1 Jahre, weiblich</translation>
    </message>
    <message>
        <source>Age %1 years, male</source>
        <translation>Alter %1 Jahre, männlich</translation>
    </message>
    <message>
        <source>Scys %1 mg/L</source>
        <translation>Cystatin C %1 mg/l</translation>
    </message>
    <message>
        <source>Scys/0.8 = %1; min term = %2, max term = %3, 0.996^age = %4</source>
        <translation>Cys/0.8 = %1; Min-Term = %2, Max-Term = %3, 0.996^Alter = %4</translation>
    </message>
    <message>
        <source>eGFRcys = %1 = %2 ml/min/1.73m2</source>
        <translation>eGFRcys = %1 = %2 ml/min/1.73 m²</translation>
    </message>
    <message>
        <source>eGFRcr-cys = 135 × min(Scr/κ, 1)^α × max(Scr/κ, 1)^−0.544 × min(Scys/0.8, 1)^−0.323 × max(Scys/0.8, 1)^−0.778 × 0.9961^age × 0.963 [if female]</source>
        <translation>eGFRcr-cys = 135 × min(Krea./κ, 1)^α × max(Krea./κ, 1)^−0.544 × min(Cys/0.8, 1)^−0.323 × max(Cys/0.8, 1)^−0.778 × 0.9961^Alter × 0.963 [bei Frauen]</translation>
    </message>
    <message>
        <source>No creatinine: eGFRcr-cys not computed</source>
        <translation>Kein Kreatinin: eGFRcr-cys nicht berechnet</translation>
    </message>
    <message>
        <source>Scr/κ = %1; creatinine terms %2, %3; cystatin terms %4, %5; 0.9961^age = %6</source>
        <translation>Krea./κ = %1; Kreatinin-Terme %2, %3; Cystatin-Terme %4, %5; 0.9961^Alter = %6</translation>
    </message>
    <message>
        <source>eGFRcr-cys = %1 = %2 ml/min/1.73m2</source>
        <translation>eGFRcr-cys = %1 = %2 ml/min/1.73 m²</translation>
    </message>
    <message>
        <source>No result: the equation holds from 2 years of age.</source>
        <translation>Kein Ergebnis: Die Formel gilt ab einem Alter von 2 Jahren.</translation>
    </message>
    <message>
        <source>Q = %1 umol/l (adult)</source>
        <translation>Q = %1 µmol/l (Erwachsene)</translation>
    </message>
    <message>
        <source>Q = %1 umol/l (from the age, 2 to 25 years)</source>
        <translation>Q = %1 µmol/l (nach Alter, 2 bis 25 Jahre)</translation>
    </message>
    <message>
        <source>Scr/Q = %1, α = %2, age factor = %3</source>
        <translation>Krea./Q = %1, α = %2, Altersfaktor = %3</translation>
    </message>
    <message>
        <source>FEUrea = (urine urea × plasma creatinine) / (plasma urea × urine creatinine) × 100 %</source>
        <translation>FEHarnstoff = (Urin-Harnstoff × Plasma-Kreatinin) / (Plasma-Harnstoff × Urin-Kreatinin) × 100 %</translation>
    </message>
    <message>
        <source>FEUrea = %1 / %2 × 100 = %3 %</source>
        <translation>FEHarnstoff = %1 / %2 × 100 = %3 %</translation>
    </message>
    <message>
        <source>Deficit = TBW × (Na / target − 1); change per litre = (infusate Na + K − Na) / (TBW + 1)</source>
        <translation>Defizit = GKW × (Na / Ziel − 1); Änderung pro Liter = (Na + K der Infusion − Na) / (GKW + 1)</translation>
    </message>
    <message>
        <source>child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>man 65 or older</source>
        <translation>Mann ab 65</translation>
    </message>
    <message>
        <source>man under 65</source>
        <translation>Mann unter 65</translation>
    </message>
    <message>
        <source>woman 65 or older</source>
        <translation>Frau ab 65</translation>
    </message>
    <message>
        <source>woman under 65</source>
        <translation>Frau unter 65</translation>
    </message>
    <message>
        <source>TBW = %1 x %2 (%3) = %4 L</source>
        <translation>GKW = %1 × %2 (%3) = %4 l</translation>
    </message>
    <message>
        <source>Deficit = %1 x (%2 / %3 - 1) = %4 L</source>
        <translation>Defizit = %1 × (%2 / %3 − 1) = %4 l</translation>
    </message>
    <message>
        <source>No free water deficit: sodium %1 is not above the target %2.</source>
        <translation>Kein Freiwasserdefizit: Natrium %1 liegt nicht über dem Zielwert %2.</translation>
    </message>
    <message>
        <source>Change = (%1 + %2 - %3) / (%4 + 1) = %5 mmol/l per litre of %6</source>
        <translation>Änderung = (%1 + %2 − %3) / (%4 + 1) = %5 mmol/l pro Liter %6</translation>
    </message>
    <message>
        <source>Risk = 1 − S0^exp(−0.2201 (age/10 − 7.036) + 0.2467 (male − 0.5642) − 0.5567 (eGFR/5 − 7.222) + 0.4510 (ln ACR − 5.137))</source>
        <translation>Risiko = 1 − S0^exp(−0.2201 (Alter/10 − 7.036) + 0.2467 (männlich − 0.5642) − 0.5567 (eGFR/5 − 7.222) + 0.4510 (ln ACR − 5.137))</translation>
    </message>
    <message>
        <source>Age %1 years, male, eGFR %2 ml/min/1.73m2</source>
        <translation>Alter %1 Jahre, männlich, eGFR %2 ml/min/1.73 m²</translation>
    </message>
    <message>
        <source>Age %1 years, female, eGFR %2 ml/min/1.73m2</source>
        <translation>Alter %1 Jahre, weiblich, eGFR %2 ml/min/1.73 m²</translation>
    </message>
    <message>
        <source>%1, ln ACR = %2</source>
        <translation>%1, ln ACR = %2</translation>
    </message>
    <message>
        <source>Sum = %1, exp(sum) = %2</source>
        <translation>Summe = %1, exp(Summe) = %2</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>elsewhere</source>
        <translation>andere Regionen</translation>
    </message>
    <message>
        <source>2 years: 1 - %1^%2 = %3 % (%4)</source>
        <translation>2 Jahre: 1 − %1^%2 = %3 % (%4)</translation>
    </message>
    <message>
        <source>5 years: 1 - %1^%2 = %3 % (%4)</source>
        <translation>5 Jahre: 1 − %1^%2 = %3 % (%4)</translation>
    </message>
    <message>
        <source>The equation was made for eGFR below 60 (CKD G3 to G5).</source>
        <translation>Die Formel wurde für eine eGFR unter 60 entwickelt (CKD G3 bis G5).</translation>
    </message>
    <message>
        <source>MAP = DBP + (SBP - DBP) / 3</source>
        <translation>MAD = DBD + (SBD − DBD) / 3</translation>
    </message>
    <message>
        <source>No result: the systolic pressure is below the diastolic.</source>
        <translation>Kein Ergebnis: Der systolische Druck liegt unter dem diastolischen.</translation>
    </message>
    <message>
        <source>MAP = %1 + (%2 - %3) / 3 = %4 %5</source>
        <translation>MAD = %1 + (%2 − %3) / 3 = %4 %5</translation>
    </message>
    <message>
        <source>%1 × 1.72 ÷ %2 (factor %3)</source>
        <translation>%1 × 1.72 ÷ %2 (Faktor %3)</translation>
    </message>
    <message>
        <source>REE = 10 × weight (kg) + 6.25 × height (cm) − 5 × age (y) + 5 (men) or − 161 (women), kcal/day</source>
        <translation>Ruheumsatz = 10 × Gewicht (kg) + 6.25 × Größe (cm) − 5 × Alter (J.) + 5 (Männer) bzw. − 161 (Frauen), kcal/Tag</translation>
    </message>
    <message>
        <source>Age %1 years, female: − 161</source>
        <translation>Alter %1 Jahre, weiblich: − 161</translation>
    </message>
    <message>
        <source>Age %1 years, male: + 5</source>
        <translation>Alter %1 Jahre, männlich: + 5</translation>
    </message>
    <message>
        <source>REE = %1 + %2 − %3 − 161 = %4 kcal/day</source>
        <translation>Ruheumsatz = %1 + %2 − %3 − 161 = %4 kcal/Tag</translation>
    </message>
    <message>
        <source>REE = %1 + %2 − %3 + 5 = %4 kcal/day</source>
        <translation>Ruheumsatz = %1 + %2 − %3 + 5 = %4 kcal/Tag</translation>
    </message>
    <message>
        <source>= %1 %2/day (1 kcal = 4.186 kJ)</source>
        <translation>= %1 %2/Tag (1 kcal = 4.186 kJ)</translation>
    </message>
    <message>
        <source>= %1 kcal/day</source>
        <translation>= %1 kcal/Tag</translation>
    </message>
    <message>
        <source>P/F = PaO2 (mmHg) / FiO2, FiO2 as a fraction (% / 100)</source>
        <translation>P/F = PaO2 (mmHg) / FiO2, FiO2 als Anteil (% / 100)</translation>
    </message>
    <message>
        <source>PBW = 50 (men) or 45.5 (women) + 0.91 × (height cm − 152.4) kg; adjusted = PBW + 0.4 × (actual − PBW)</source>
        <translation>Sollgewicht = 50 (Männer) bzw. 45.5 (Frauen) + 0.91 × (Größe cm − 152.4) kg; angepasst = Sollgewicht + 0.4 × (tatsächlich − Sollgewicht)</translation>
    </message>
    <message>
        <source>%1, female</source>
        <translation>%1, weiblich</translation>
    </message>
    <message>
        <source>%1, male</source>
        <translation>%1, männlich</translation>
    </message>
    <message>
        <source>Height under 152.4 cm (60 in): the PBW equation was not made for it; see the page.</source>
        <translation>Größe unter 152.4 cm (60 in): Dafür wurde die Sollgewichtsformel nicht entwickelt; siehe Info-Seite.</translation>
    </message>
    <message>
        <source>PBW N/A: the equation gives no weight at %1 cm or less.</source>
        <translation>Kein Sollgewicht: Die Formel ergibt bei %1 cm oder weniger kein Gewicht.</translation>
    </message>
    <message>
        <source>PBW = %1 kg: no weight for this height</source>
        <translation>Sollgewicht = %1 kg: kein Gewicht für diese Größe</translation>
    </message>
    <message>
        <source>PBW shown = %1 %2</source>
        <translation>Angezeigtes Sollgewicht = %1 %2</translation>
    </message>
    <message>
        <source>Adjusted = PBW + 0.4 × (%1 − %2) = %3 kg</source>
        <translation>Angepasst = Sollgewicht + 0.4 × (%1 − %2) = %3 kg</translation>
    </message>
    <message>
        <source>Adjusted shown = %1 %2</source>
        <translation>Angezeigtes angepasstes Gewicht = %1 %2</translation>
    </message>
    <message>
        <source>No adjusted weight: the actual weight is not above 120 % of PBW.</source>
        <translation>Kein angepasstes Gewicht: Das tatsächliche Gewicht liegt nicht über 120 % des Sollgewichts.</translation>
    </message>
    <message>
        <source>Actual weight not above 120 % of PBW (%1 kg): no adjustment</source>
        <translation>Tatsächliches Gewicht nicht über 120 % des Sollgewichts (%1 kg): keine Anpassung</translation>
    </message>
    <message>
        <source>Bazett QT/RR^½; Fridericia QT/RR^⅓; Framingham QT + 154 × (1 − RR); Hodges QT + 1.75 × (HR − 60); QT in ms, RR in s</source>
        <translation>Bazett QT/RR^½; Fridericia QT/RR^⅓; Framingham QT + 154 × (1 − RR); Hodges QT + 1.75 × (HF − 60); QT in ms, RR in s</translation>
    </message>
    <message>
        <source>%1; HR = 60 / RR = %2/min</source>
        <translation>%1; HF = 60 / RR = %2/min</translation>
    </message>
    <message>
        <source>Heart rate %1/min and RR disagree by more than 5 %: no result</source>
        <translation>Herzfrequenz %1/min und RR weichen um mehr als 5 % voneinander ab: kein Ergebnis</translation>
    </message>
    <message>
        <source>HR %1/min; RR = 60 / HR = %2 s</source>
        <translation>HF %1/min; RR = 60 / HF = %2 s</translation>
    </message>
    <message>
        <source>%1 + 4.56 ln(bili) + 0.82 (137 - Na) - 0.24 (137 - Na) ln(bili) + 9.09 ln(INR) + 11.14 ln(Cr) + 1.85 (3.5 - alb) - 1.83 (3.5 - alb) ln(Cr) + 6</source>
        <translation>%1 + 4.56 ln(Bili) + 0.82 (137 − Na) − 0.24 (137 − Na) ln(Bili) + 9.09 ln(INR) + 11.14 ln(Krea.) + 1.85 (3.5 − Alb) − 1.83 (3.5 − Alb) ln(Krea.) + 6</translation>
    </message>
    <message>
        <source>(0.957 ln(Cr) + 0.378 ln(bili) + 1.120 ln(INR) + 0.643) x 10, to a whole number</source>
        <translation>(0.957 ln(Krea.) + 0.378 ln(Bili) + 1.120 ln(INR) + 0.643) × 10, ganzzahlig gerundet</translation>
    </message>
    <message>
        <source>MELD(i) + 1.32 (137 - Na) - 0.033 MELD(i) (137 - Na)</source>
        <translation>MELD(i) + 1.32 (137 − Na) − 0.033 MELD(i) (137 − Na)</translation>
    </message>
    <message>
        <source>Scr/κ = %1</source>
        <translation>Krea./κ = %1</translation>
    </message>
    <message>
        <source>eGFR = 107.3 × (Scr/Q)^−α × 0.990^(age − 40) [above 40], α = 0.322 if Scr/Q &lt; 1, else 1.132</source>
        <translation>eGFR = 107.3 × (Krea./Q)^−α × 0.990^(Alter − 40) [über 40], α = 0.322 bei Krea./Q &lt; 1, sonst 1.132</translation>
    </message>
    <message>
        <source>low risk</source>
        <translation>geringes Risiko</translation>
    </message>
    <message>
        <source>moderately increased risk</source>
        <translation>mäßig erhöhtes Risiko</translation>
    </message>
    <message>
        <source>high risk</source>
        <translation>hohes Risiko</translation>
    </message>
    <message>
        <source>very high risk</source>
        <translation>sehr hohes Risiko</translation>
    </message>
    <message>
        <source>Weight used: actual %1 kg</source>
        <translation>Verwendetes Gewicht: aktuell %1 kg</translation>
    </message>
    <message>
        <source>Weight used: ideal %1 kg</source>
        <translation>Verwendetes Gewicht: ideal %1 kg</translation>
    </message>
    <message>
        <source>Weight used: adjusted = actual %1 kg (not above IBW %2 kg)</source>
        <translation>Verwendetes Gewicht: angepasst = aktuell %1 kg (nicht über IBW %2 kg)</translation>
    </message>
    <message>
        <source>Weight used: adjusted %1 kg = IBW %2 + 0.4 × (%3 − %2)</source>
        <translation>Verwendetes Gewicht: angepasst %1 kg = IBW %2 + 0.4 × (%3 − %2)</translation>
    </message>
    <message>
        <source>no ideal weight is known for the weight chosen.</source>
        <translation>Für das gewählte Gewicht ist kein Idealgewicht bekannt.</translation>
    </message>
</context>
<context>
    <name>WorkingWindow</name>
    <message>
        <source>Working: %1</source>
        <translation>Rechenweg: %1</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>platform::CommandBar</name>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
</context>
<context>
    <name>platform::Dialog</name>
    <message>
        <source>%1 unit</source>
        <translation>Einheit %1</translation>
    </message>
    <message>
        <source>Number pad</source>
        <translation>Ziffernblock</translation>
    </message>
</context>
<context>
    <name>platform::PropertySheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
