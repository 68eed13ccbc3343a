// Results as FHIR R4 JSON: a Bundle of type "collection" with one Observation per shown result.
// Each Observation carries the result's LOINC code where the calculator table confirms one (else a
// code of Quorvane's own system, the calculator's name as its text), the number as a UCUM
// quantity, the time, the category as its interpretation, the inputs as components in their own
// units, the method (calculator and references) and the working as a note.
#pragma once

#include "formulas/ResultRecord.h"

#include <QByteArray>
#include <QJsonObject>
#include <vector>

namespace fhir {

inline constexpr const char* kLoinc = "http://loinc.org";
inline constexpr const char* kUcum = "http://unitsofmeasure.org";
// Quorvane's own codes for results that have no LOINC code, "<calculator id>-<result field>",
// under the domain of the program's application id (org.quorvane.Quorvane).
inline constexpr const char* kQuorvaneResults = "https://quorvane.org/fhir/CodeSystem/result";

// The Observations of one record: one per result that shows a text.
std::vector<QJsonObject> Observations(const ResultRecord& record);
// Every record's Observations in one Bundle.
QJsonObject Bundle(const std::vector<ResultRecord>& records);
// The Bundle as indented JSON, ending with a line break.
QByteArray BundleJson(const std::vector<ResultRecord>& records);

} // namespace fhir
