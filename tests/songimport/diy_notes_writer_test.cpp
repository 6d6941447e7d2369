/*
 * Checks the chart text that DIYNotesWriter builds from notes, and how write() puts such a text
 * into a folder. The text is tab-separated with two heading lines, and empty fields keep their
 * tabs.
 */
#include "songimport/diy_notes_writer.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/base/files.h"

namespace qv::game {
namespace {

TEST(DIYNotesWriter, WritesCaptionFieldsAndRows) {
    const std::vector<noteStruct> notes{{384, 12500, 0, "", "", ""},
                                        {128, 40000, 0, "S", "", "C3"}};
    EXPECT_EQ(DIYNotesWriter::ChartText(notes),
              "音轨（1左2右）\t开始时间\t结束时间\t道具\t触发条件\t触发事件\n"
              "Line\tStartTime\tEndTime\tItem\tCondition\tAction\n"
              "384\t12500\t0\t\t\t\n"
              "128\t40000\t0\tS\t\tC3\n");
}

TEST(DIYNotesWriter, NameLosesItsSlashesAndTheSameNameIsReplaced) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "qv_writer_test" / "DIYNotes";
    // A folder left by an earlier run would spoil the file count below.
    std::filesystem::remove_all(folder.parent_path());
    ASSERT_TRUE(DIYNotesWriter::write("AC/DC #1?%.txt", {{128, 4000, 0, "", "", ""}}, folder));
    ASSERT_TRUE(DIYNotesWriter::write("AC/DC #1?%.txt", {{384, 5000, 0, "", "", ""}}, folder));
    const auto text = readFileText(folder / "ACDC #1?%.txt");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("384\t5000\t0"), std::string::npos);
    EXPECT_EQ(text->find("128\t4000"), std::string::npos);
    // One file proves both points: the second write replaced the first, and the slash in the name
    // made no subfolder.
    EXPECT_EQ(listFilesRecursive(folder).size(), 1u);
    std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
}  // namespace qv::game
