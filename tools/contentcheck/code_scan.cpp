/*
 * Collects the text keys, sounds, templates and child names that C++ sources write as string
 * literals. It matches regular expressions against one line at a time, so a call has to stand on
 * the same line as its literal. scanCode reads the sources twice: first to learn which templates
 * each header and source pair defines, then to gather the uses, giving child lookups those
 * templates as owners. Each use keeps its file and line for the findings.
 */
#include "contentcheck/code_scan.h"

#include <map>
#include <regex>
#include <sstream>

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace qv::contentcheck {
namespace {

namespace fs = std::filesystem;

const std::vector<std::regex>& keyForms() {
    // Compiled once, on the first call. Group 1 must be the name, as scanLine takes nothing else.
    // The last quote is escaped because a bare one after the parenthesis would end this kind of
    // raw string.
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

// Templates loaded by a literal path: (folder, name) or a whole path.
const std::regex& packageTemplateForm() {
    // The folder may be empty but not the name. A comma or parenthesis must follow, so a name the
    // code goes on building is not taken for a whole one.
    static const std::regex form(
        R"re(\bloadPackageTemplate\(\s*"([^"]*)"\s*,\s*"([^"]+)"\s*[,)])re");
    return form;
}
const std::vector<std::pair<std::regex, std::string>>& pathTemplateForms() {
    // The second value goes before the matched path: "shop" given to loadUiTemplate becomes
    // "ui/shop", while load already gets a whole path.
    static const std::vector<std::pair<std::regex, std::string>> forms = {
        {std::regex(R"re(\bloadUiTemplate\(\s*"([^"]+)"\s*[,)])re"), "ui/"},
        {std::regex(R"re(\btemplates\(\)\s*\.\s*load\(\s*"([^"]+)"\s*\))re"), ""},
    };
    return forms;
}

// Control("name"), Control("name", includeInactive) and Control("name", parent);
// a name the code completes ("tip" + index) is not a whole name.
const std::regex& controlForm() {
    // Group 2 stops at the first comma or closing parenthesis. That is enough to tell true or
    // false from a parent object.
    static const std::regex form(R"re(\bControl\(\s*"([^"]+)"(?!\s*\+)\s*(?:,\s*([^,)]+))?)re");
    return form;
}

// The templates of the windows and items a file defines.
std::vector<std::string> ownersIn(const std::string& text) {
    // The back reference wants the class to name itself, as in class AlphaWnd : public
    // Window<AlphaWnd>; other bases do not count.
    static const std::regex window(R"re(class\s+(\w+)\s*(?:final\s*)?:\s*public\s+Window<\1>)re");
    static const std::regex prefabAttribute(R"re(WindowPrefab\s*\{\s*"([^"]+)"\s*\})re");
    static const std::regex item(
        R"re(PrefabName\(\)\s*const\s*(?:override|final)?\s*\{\s*return\s*"([^"]+)")re");
    std::vector<std::string> owners;
    std::smatch named;
    // A WindowPrefab name found in the text takes the place of the class name in the template
    // path.
    const bool renamed = std::regex_search(text, named, prefabAttribute);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), window);
         it != std::sregex_iterator(); ++it)
        owners.push_back("ui/" + (renamed ? named[1].str() : (*it)[1].str()));
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item);
         it != std::sregex_iterator(); ++it)
        owners.push_back("ui/" + (*it)[1].str());
    return owners;
}

void scanLookups(const std::string& line, const std::vector<std::string>& owners, NameUses& uses,
                 const std::string& file, int number) {
    const auto each = [&](const std::regex& form, auto&& take) {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), form);
             it != std::sregex_iterator(); ++it)
            take(*it);
    };
    each(packageTemplateForm(), [&](const std::smatch& m) {
        std::string folder = m[1];
        // "ui" and "ui/" with the name "lid" both give "ui/lid"; an empty folder leaves the bare
        // name.
        if (!folder.empty() && folder.back() != '/') folder += '/';
        uses.codeTemplates.push_back({folder + m[2].str(), file, number});
    });
    for (const auto& [form, folder] : pathTemplateForms())
        each(form, [&](const std::smatch& m) {
            uses.codeTemplates.push_back({folder + m[1].str(), file, number});
        });
    each(controlForm(), [&](const std::smatch& m) {
        const std::string second(trim(m[2].str()));
        // No second argument, true or false means a search of the whole window. Anything else
        // counts as a parent, and the use is marked as starting from there.
        const bool own = second.empty() || second == "true" || second == "false";
        uses.children.push_back({{m[1], file, number}, owners, !own});
    });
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
    // Errors go to ec instead of being thrown: a folder that cannot be opened yields no sources,
    // and an error on the way ends the walk.
    for (auto it = fs::recursive_directory_iterator(sourceDir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const auto ext = it->path().extension();
        if (it->is_regular_file(ec) && (ext == ".cpp" || ext == ".h"))
            sources.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes the uses come out in the same order on each
    // run.
    std::sort(sources.begin(), sources.end());
    // A header and its source file define the same classes.
    std::map<fs::path, std::vector<std::string>> owners;
    for (const fs::path& path : sources)
        if (const auto text = readFileText(path)) {
            // Without its ending, a.cpp shares a key with a.h, so a lookup in the source file
            // finds a window declared in the header. This pass must finish before the scan, since
            // a.cpp sorts ahead of a.h.
            auto& list = owners[fs::path(path).replace_extension()];
            for (std::string& owner : ownersIn(*text)) list.push_back(std::move(owner));
        }
    for (const fs::path& path : sources) {
        const auto text = readFileText(path);
        if (!text) continue;
        const std::vector<std::string>& own = owners[fs::path(path).replace_extension()];
        // Taken relative to the parent, so the folder's own name stays in: for /work/src a file
        // reads src/ui/a.cpp.
        const std::string file = path.lexically_relative(sourceDir.parent_path()).generic_string();
        std::istringstream in(*text);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // Skipped lines still count, as the loop header raises the number. Only lines that
            // begin with the slashes are left out; a comment after code is scanned.
            if (trim(line).starts_with("//")) continue;  // examples in comments
            scanLine(line, keyForms(), uses.textKeys, file, number);
            scanLine(line, soundForms(), uses.sounds, file, number);
            scanLookups(line, own, uses, file, number);
        }
    }
    return uses;
}

}  // namespace qv::contentcheck
