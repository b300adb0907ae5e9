#include "common/native/ZipArchive.h"

namespace corvane {

void ZipArchive::execute(const std::string&, const std::vector<std::string>&) {}

} // namespace corvane
