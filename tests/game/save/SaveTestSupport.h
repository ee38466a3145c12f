/*
 * Gives a save test its own directory under the system's temporary folder and lets it inspect or
 * plant files directly, without going through the save service. ScratchFolder ties the directory
 * to its own lifetime; the free functions move raw bytes, so a test can compare a file exactly or
 * damage it.
 */
#pragma once
// Helpers shared by the save tests: a scratch folder per test and whole-file reads and writes.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace SaveTestSupport
{

// A fresh, empty folder named after the running test; removed when the test ends.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Names of parameterised tests contain slashes, which would turn into subfolders.
        for (char& c : name)
            if (c == '/')
                c = '_';
        _path =
            std::filesystem::temp_directory_path() / ("zembra-" + std::to_string(::getpid()) + "-" + name);
        // Clears what an earlier process with the same id may have left.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder()
    {
        // A failed removal must not throw out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// A file that cannot be opened gives an empty string, not an error.
inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << text;
}

inline std::filesystem::path FixturePath(const std::string& name)
{
    return std::filesystem::path(ZEMBRA_TEST_DATA_DIR) / "saves" / name;
}

} // namespace SaveTestSupport
