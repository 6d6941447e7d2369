#include "contentcheck/code_scan.h"

#include <regex>
#include <sstream>

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace qv::contentcheck {
namespace {

namespace fs = std::filesystem;

const std::vector<std::regex>& keyForms() {
    static const std::vector<std::regex> forms = {
        std::regex(R"(UILocalization::Name\(\s*"([^"]+)\")"),
        std::regex(R"(LanguagesManager::Instance\(\)\s*\.\s*(?:Name|GetItem)\(\s*"([^"]+)\")"),
        std::regex(R"(\b\w*Lable\s*=\s*"([^"]+)\")"),
        std::regex(R"(\bk\w*Hint\s*=\s*"([^"]+)\")"),
    };
    return forms;
}

const std::vector<std::regex>& soundForms() {
    static const std::vector<std::regex> forms = {
        std::regex(R"(\bPlay(?:Sound|Effect|OneShot)\w*\(\s*"([^"]+)\")"),
        std::regex(R"(\bSound_\w+\s*=\s*"([^"]+)\")"),
    };
    return forms;
}

void scanLine(const std::string& line, const std::vector<std::regex>& forms,
              std::vector<NameUse>& out, const std::string& file, int number) {
    for (const std::regex& form : forms)
        for (auto it = std::sregex_iterator(line.begin(), line.end(), form);
             it != std::sregex_iterator(); ++it)
            out.push_back({(*it)[1], file, number});
}

}  // namespace

NameUses scanCode(const fs::path& sourceFolder) {
    NameUses uses;
    const fs::path sourceDir = fs::absolute(sourceFolder).lexically_normal();
    std::error_code ec;
    std::vector<fs::path> sources;
    for (auto it = fs::recursive_directory_iterator(sourceDir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const auto ext = it->path().extension();
        if (it->is_regular_file(ec) && (ext == ".cpp" || ext == ".h"))
            sources.push_back(it->path());
    }
    std::sort(sources.begin(), sources.end());
    for (const fs::path& path : sources) {
        const auto text = readFileText(path);
        if (!text) continue;
        const std::string file = path.lexically_relative(sourceDir.parent_path()).generic_string();
        std::istringstream in(*text);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (trim(line).starts_with("//")) continue;  // examples in comments
            scanLine(line, keyForms(), uses.textKeys, file, number);
            scanLine(line, soundForms(), uses.sounds, file, number);
        }
    }
    return uses;
}

}  // namespace qv::contentcheck
