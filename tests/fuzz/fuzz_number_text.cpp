// Typed text from arbitrary UTF-16: the conversion never fails and formatting any float works.
#include "quantities/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, (size / 2) * 2);
    const float v = TextToFloat(text);
    for (auto format : {ResultFormat::Fixed0, ResultFormat::Fixed1Blank, ResultFormat::Fixed2})
        (void)FormatResult(v, format);
    return 0;
}
