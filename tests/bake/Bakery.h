#pragma once

#include "bake/Files.h"
#include "bake/Oven.h"

#include <gmock/gmock.h>

namespace vb::bake {

/// A content folder of the test's own, and the assets baked from it.
class Bakery : public testing::Test {
protected:
    Bakery() { write("art/common.svg", "<svg/>"); }

    std::filesystem::path content() const { return m_folder.path() / "content"; }
    std::filesystem::path assets() const { return m_folder.path() / "assets"; }

    void write(const std::string& path, const std::string& text) { writeFile(content() / path, text); }
    void draw(const std::string& path, const std::string& svg) { write(path, "<svg>" + svg + "</svg>"); }

    /// On several threads, it draws in processes of the baker, as the build does.
    Report run(const Words& only = {}, int threads = 4)
    {
        return bake({content(), assets(), only, threads, BAKE_PROGRAM});
    }

    /// The sources that had to be baked.
    Words bakeCleanly()
    {
        const Report report = run();
        EXPECT_THAT(report.mistakes, testing::IsEmpty());
        return report.baked;
    }

    void expectMistake(const std::string& text)
    {
        EXPECT_THAT(run().mistakes, testing::Contains(testing::HasSubstr(text)));
    }

private:
    TemporaryDirectory m_folder;
};

} // namespace vb::bake
