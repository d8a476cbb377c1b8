#pragma once

#include <string>
#include <vector>

namespace quorvin::test::journey {

/// A case file, split where its expected part begins: at the first line that starts with
/// "--- ". Above it are the commands; from it to the end, the output they must give.
struct CaseFile {
    std::string path;
    std::vector<std::string> input;  ///< the lines above the expected part
    std::string expected;            ///< the expected part, byte for byte
    int expectedLine = 0;            ///< where the expected part begins, counted from 1
};

/// The names of the folder's case files (*.case), sorted.
std::vector<std::string> caseFiles(const std::string& folder);
/// The test's name for a case file: its name without ".case", with '_' for each other
/// character than a letter or a digit.
std::string caseName(const std::string& file);
CaseFile readCase(const std::string& path);
/// Writes the file again with this output as its expected part.
void rewriteExpected(const CaseFile& c, const std::string& actual);
/// Where the actual output leaves the expected part: the lines that differ, with a little
/// of what is the same around them, as "-" (expected) and "+" (actual) lines.
std::string difference(const CaseFile& c, const std::string& actual);

}  // namespace quorvin::test::journey
