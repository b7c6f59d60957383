// libFuzzer target: any bytes through the ZPL parser must end in a document
// (findings, labels) without a crash, a hang or undefined behaviour.
#include "labels/zpl/ZplParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray job(reinterpret_cast<const char*>(data), qsizetype(size));
    const vorna::labels::zpl::Document d = vorna::labels::zpl::ZplParser::parse(job);
    if (d.findings.size() > vorna::labels::zpl::ZplParser::kMaxFindings)
        __builtin_trap();
    return 0;
}
