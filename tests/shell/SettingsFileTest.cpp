/*
 * Checks a settings file made of fixed 30-byte records through its number helpers, its reader and
 * its two savers. configFile() puts two filler records first, so the texts a test passes begin at
 * byte 60: width at 60, height at 90, font name at 120, bold at 150, font size at 180. A test
 * either writes such bytes and reads them with readWorkspace(), or saves and compares the raw
 * bytes at those offsets. File tests work in a TempDir of their own; the numeric locale belongs to
 * the whole process, so DecimalCommaLocale puts it back.
 */
#include "shell/SettingsFile.h"

#include "support/FileAttributes.h"
#include "support/Processes.h"
#include "support/ScriptedPlatform.h"
#include "support/WatchedPipe.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <limits>

namespace quillet {
namespace {

using testing::readFileBytes;
using testing::runTogether;
using testing::TempDir;
using testing::WatchedPipe;
using testing::writeFileBytes;
using namespace std::string_literals;

// A record is a length, low byte first, then the text from byte 2, then zeros up to 30 bytes. The
// text may have at most 28 bytes: a longer one would make the string grow and shift the records
// after it.
std::string record(const std::string& text) {
    std::string bytes(30, '\0');
    bytes[0] = static_cast<char>(text.size());
    bytes.replace(2, text.size(), text);
    return bytes;
}

std::string configFile(const std::vector<std::string>& texts) {
    std::string file = std::string(30, 'R') + std::string(30, 'S');
    for (const auto& text : texts)
        file += record(text);
    return file;
}

TEST(NumberText, IsWrittenWithASignPlaceAndNoTrailingZeros) {
    EXPECT_EQ(singleNumberText(8550), " 8550");
    EXPECT_EQ(singleNumberText(4920), " 4920");
    EXPECT_EQ(singleNumberText(-15), "-15");
    EXPECT_EQ(singleNumberText(0.5), " 0.5");
    EXPECT_EQ(fixedNumberText(8.25), " 8.25");
    EXPECT_EQ(fixedNumberText(10), " 10");
    EXPECT_EQ(fixedNumberText(9.75), " 9.75");
    // At most four decimals are kept, the last one rounded, and 8.25 is not padded to 8.2500.
    EXPECT_EQ(fixedNumberText(10.123456), " 10.1235");
}

TEST(NumberText, ReadsTheLeadingNumber) {
    EXPECT_EQ(leadingNumber(" 8550"), 8550);
    EXPECT_EQ(leadingNumber("  -12.5xyz"), -12.5);
    EXPECT_EQ(leadingNumber("7 twips"), 7);
    EXPECT_EQ(leadingNumber("3."), 3);
    EXPECT_EQ(leadingNumber(""), std::nullopt);
    EXPECT_EQ(leadingNumber("abc"), std::nullopt);
    EXPECT_EQ(leadingNumber(" - 5"), std::nullopt);
}

// Switches the C library's number format to one with a decimal comma while it lives, as the
// toolkit does at start-up for a user whose locale has one.
class DecimalCommaLocale {
public:
    // A null name only asks for the current locale. The answer is copied, since the C library may
    // overwrite its storage at the next call.
    DecimalCommaLocale() : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
        // A name that is not installed gives null and the next is tried; the check of
        // decimal_point turns down a locale that writes a point after all. A match returns with
        // previous_ still filled.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',')
                return;
        // A locale without the comma may have been switched to on the way, so the old one is set
        // again. Clearing previous_ tells applied() and the destructor that there is nothing to
        // undo.
        std::setlocale(LC_NUMERIC, previous_.c_str());
        previous_.clear();
    }
    ~DecimalCommaLocale() {
        if (applied())
            std::setlocale(LC_NUMERIC, previous_.c_str());
    }
    // A copy would set the locale back a second time, perhaps while the original still needs the
    // comma.
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool applied() const { return !previous_.empty(); }

private:
    std::string previous_;
};

TEST(SettingsFile, NumbersKeepTheirPointUnderALocaleWithADecimalComma) {
    DecimalCommaLocale locale;
    if (!locale.applied())
        GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/install-deps.sh "
                        "generates de_DE.UTF-8)";
    EXPECT_EQ(leadingNumber(" 11.5"), 11.5);
    EXPECT_EQ(leadingNumber("-0.25x"), -0.25);
    EXPECT_EQ(leadingNumber(" 11,5"), 11);
    EXPECT_EQ(singleNumberText(8550.5), " 8550.5");
    EXPECT_EQ(fixedNumberText(9.75), " 9.75");
    EXPECT_EQ(fixedNumberText(11), " 11");

    TempDir dir;
    const std::string path = dir.file("config.dat");
    writeFileBytes(path, configFile({" 6000.5", " 3000", "Arial", "True", " 11.5"}));
    const Workspace read = readWorkspace(path);
    EXPECT_EQ(read.frameWidth, 6000.5);
    // 11.5 rounds to the even 12. Had reading stopped at the point, the size would be 11.
    EXPECT_EQ(read.editorFontSize, 12);

    ASSERT_TRUE(saveWorkspace(path, 8550.5, 4920, FontSpec{"Arial", 11.5, true, false}).ok());
    const std::string bytes = readFileBytes(path);
    // The length counts the sign place: a blank and 8550.5 make 7, and with the two length bytes 9
    // are compared. The s suffix keeps the zero byte, at which a plain C string would end.
    EXPECT_EQ(bytes.substr(60, 9), "\x07\x00 8550.5"s);
    EXPECT_EQ(bytes.substr(180, 7), "\x05\x00 11.5"s);
}

TEST(NumberText, ManyDigitsReadAsTheNearestDouble) {
    // 400 nines exceed the largest double, about 1.8e308, and must give infinity, not "no number";
    // further down, 1e-401 is too small for a double and becomes 0.
    EXPECT_EQ(leadingNumber(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingNumber("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(leadingNumber("0." + std::string(400, '0') + "1"), 0);
    EXPECT_EQ(leadingNumber(" +" + std::string(20, '0') + "12.50"), 12.5);
}

TEST(SettingsFile, ReadsSizeAndFontRoundingHalfToEven) {
    TempDir dir;
    const struct {
        const char* size;
        double rounded;
    } cases[] = {{" 8.25", 8},  {" 8.5", 8},   {" 9.5", 10},
                 {" 9.75", 10}, {" 10.5", 10}, {" 11.5", 12}};
    // The halves show the rule: 8.5 goes to 8 and 10.5 to 10, where rounding halves up would give
    // 9 and 11.
    for (const auto& c : cases) {
        writeFileBytes(dir.file("config.dat"),
                       configFile({" 6000", " 3000", "Courier New", "false", c.size}));
        const Workspace w = readWorkspace(dir.file("config.dat"));
        EXPECT_EQ(w.frameWidth, 6000);
        EXPECT_EQ(w.frameHeight, 3000);
        EXPECT_EQ(w.editorFontName, "Courier New");
        EXPECT_EQ(w.editorFontBold, "false");
        EXPECT_EQ(w.editorFontSize, c.rounded) << c.size;
        EXPECT_EQ(w.editorFont(), (FontSpec{"Courier New", c.rounded, false, false}));
    }
}

TEST(SettingsFile, BadValuesFallBackToTheDesignedOnes) {
    TempDir dir;
    const Workspace designed;
    const std::string path = dir.file("config.dat");
    // Records that the file is too short to hold count as bad too: the entries that stop at record
    // 3 must still give the designed height and font.
    const std::vector<std::string> damaged = {
        "",                                                         // empty file
        std::string(65, 'x'),                                       // shorter than record 3
        configFile({"wide", " -5", "", "maybe", "big"}),            // no usable values
        std::string(60, '\0') + "\xff\x00 8550"s,                   // a length over 28
        std::string(60, '\0') + "\x0a\x00 85"s,                     // cut short
        std::string(60, '\0') + record(" 99999999") + record(" 0"), // absurd sizes
    };
    for (const auto& bytes : damaged) {
        writeFileBytes(path, bytes);
        const Workspace w = readWorkspace(path);
        EXPECT_EQ(w.frameWidth, designed.frameWidth);
        EXPECT_EQ(w.frameHeight, designed.frameHeight);
        EXPECT_EQ(w.editorFontName, "MS Sans Serif");
        // The designed size stays 8.5; only sizes read from the file are rounded to whole ones.
        EXPECT_EQ(w.editorFont(), (FontSpec{"MS Sans Serif", 8.5, true, false}));
    }
    EXPECT_EQ(readWorkspace(dir.file("missing.dat")).frameWidth, 8550);
}

TEST(SettingsFile, FrameSizeWritesRecordsThreeAndFourOnly) {
    TempDir dir;
    const std::string path = dir.file("config.dat");
    // The sixth text lands in record 8, beyond those a workspace uses, so the last comparison also
    // shows that bytes after the known records survive.
    const std::string before = configFile({" 1", " 2", "Arial", "True", " 12", "tail"});
    writeFileBytes(path, before);
    ASSERT_TRUE(saveFrameSize(path, 8550, 4920).ok());
    const std::string after = readFileBytes(path);
    EXPECT_EQ(after.substr(60, 7), "\x05\x00 8550"s);
    EXPECT_EQ(after.substr(90, 7), "\x05\x00 4920"s);
    EXPECT_EQ(after.substr(0, 60), before.substr(0, 60));
    EXPECT_EQ(after.substr(120), before.substr(120));
}

TEST(SettingsFile, WorkspaceWritesTheFontAndReadsBackWithoutItalic) {
    TempDir dir;
    const std::string path = dir.file("config.dat");
    ASSERT_TRUE(saveWorkspace(path, 9000, 6000, FontSpec{"Courier New", 9.75, false, true}).ok());
    const std::string bytes = readFileBytes(path);
    // No file existed, so the save makes all seven records, the first two included: 7 x 30 = 210
    // bytes.
    EXPECT_EQ(bytes.size(), 210u);
    // The literal is split because F and a are hexadecimal digits and would be taken into the \x00
    // escape.
    EXPECT_EQ(bytes.substr(150, 7), "\x05\x00"
                                    "False"s);
    EXPECT_EQ(bytes.substr(180, 7), "\x05\x00 9.75"s);
    const Workspace w = readWorkspace(path);
    // Reading rounds the stored 9.75 to 10, and with no record for italic the true passed in comes
    // back as false.
    EXPECT_EQ(w.editorFont(), (FontSpec{"Courier New", 10, false, false}));
    EXPECT_EQ(w.frameWidth, 9000);
}

// Two programs saving their workspaces at the same moment, while a third reads: every read and
// the file left find one program's workspace whole.
TEST(SettingsFile, TwoProgramsSavingAtOnceLeaveAWholeFile) {
    TempDir dir;
    const std::string path = dir.file("config.dat");
    const FontSpec fonts[] = {{"Arial", 12, true, false}, {"Courier New", 10, false, false}};
    // The width is tied to the font's size, 12000 for Arial 12 and 10000 for Courier New 10, so
    // records mixed from the two savers match neither font. Both sizes are whole, so the rounding
    // on reading does not change them.
    const auto isOneWhole = [&path, &fonts] {
        const Workspace read = readWorkspace(path);
        for (const FontSpec& font : fonts)
            if (read.frameWidth == font.size * 1000 && read.frameHeight == 5000 &&
                read.editorFontName == font.name &&
                read.editorFontBold == (font.bold ? "True" : "False") &&
                read.editorFontSize == font.size)
                return true;
        return false;
    };
    const auto saveRepeatedly = [&path](const FontSpec& font) {
        return [&path, font] {
            for (int i = 0; i < 100; ++i)
                if (!saveWorkspace(path, font.size * 1000, 5000, font).ok())
                    return false;
            return true;
        };
    };
    const auto readRepeatedly = [&isOneWhole] {
        for (int i = 0; i < 1000; ++i)
            if (!isOneWhole())
                return false;
        return true;
    };
    // A width of 1 belongs to neither font, which shows that isOneWhole() can fail. The next save
    // puts a whole workspace in place, because the reader's very first read must already succeed.
    ASSERT_TRUE(saveWorkspace(path, 1, 1, fonts[1]).ok());
    ASSERT_FALSE(isOneWhole());
    ASSERT_TRUE(saveWorkspace(path, 12000, 5000, fonts[0]).ok());
    ASSERT_TRUE(isOneWhole());
    ASSERT_TRUE(runTogether({saveRepeatedly(fonts[0]), saveRepeatedly(fonts[1]), readRepeatedly}));
    EXPECT_TRUE(isOneWhole());
}

// Record text is UTF-8 when valid, else Windows-1252; a name goes back in the set it came in.
TEST(SettingsFile, FontNamesKeepTheCharacterSetTheyWereReadIn) {
    // \xe9 before a blank is not valid UTF-8 and so is read as Windows-1252, where it is the
    // letter that UTF-8 writes as \xc3\xa9. Both rows give one name from different bytes.
    const struct {
        std::string stored;
        std::string name;
    } cases[] = {
        {"Caf\xe9 Sans", "Caf\xc3\xa9 Sans"},
        {"Caf\xc3\xa9 Sans", "Caf\xc3\xa9 Sans"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.file("config.dat");
        writeFileBytes(path, configFile({"9000", "6000", c.stored, "True", "10"}));
        const Workspace read = readWorkspace(path);
        EXPECT_EQ(read.editorFontName, c.name) << c.stored;
        ASSERT_TRUE(saveWorkspace(path, 9000, 6000, read.editorFont()).ok());
        // The whole record is compared, length and zero padding too: 9 bytes of text in the first
        // row, 10 in the second.
        EXPECT_EQ(readFileBytes(path).substr(120, 30), record(c.stored)) << c.stored;
    }
}

TEST(SettingsFile, LongFontNamesAreCutAtACharacterBoundary) {
    TempDir dir;
    const std::string path = dir.file("config.dat");
    // 27 ASCII bytes and then a two-byte character that would straddle byte 28.
    const std::string name = std::string(27, 'F') + "\xc3\xa9" + "xyz";
    ASSERT_TRUE(saveWorkspace(path, 8550, 4920, FontSpec{name, 10, true, false}).ok());
    // A cut at 28 would keep a lone \xc3, so the whole character goes and 27 bytes stay.
    EXPECT_EQ(readWorkspace(path).editorFontName, std::string(27, 'F'));
}

TEST(SettingsFile, AFailedSaveReportsAndLeavesTheFileAlone) {
    TempDir dir;
    const std::string path = dir.file("config.dat");
    const std::string before = configFile({" 1", " 2"});
    writeFileBytes(path, before);
    {
        // Immutable binds the superuser too, where permission bits would not.
        testing::ImmutableAttribute readOnly(path);
        if (!readOnly.applied())
            GTEST_SKIP() << "the file system does not let this user make a file immutable";
        // The system's own reason has to come through: this is the text for EPERM.
        EXPECT_EQ(saveFrameSize(path, 8550, 4920).error().description(), "Operation not permitted");
    }
    EXPECT_EQ(readFileBytes(path), before);
}

// A sparse file costs no disk, yet reading it whole would fill the memory: only the records are
// read, and a save, which would have to keep what follows them, refuses it.
TEST(SettingsFile, AHugeFileIsReadAsFarAsItsRecordsAndNotSavedOver) {
    TempDir dir;
    const std::string path = dir.file("config.dat");
    writeFileBytes(path, configFile({" 6000", " 3000", "Courier New", "False", " 12"}));
    // This is 1 TiB. The 1 is widened before the shift, which would overflow a 32-bit int.
    constexpr std::uintmax_t kHuge = std::uintmax_t{1} << 40;
    std::filesystem::resize_file(path, kHuge);
    const Workspace w = readWorkspace(path);
    EXPECT_EQ(w.frameWidth, 6000);
    EXPECT_EQ(w.editorFont(), (FontSpec{"Courier New", 12, false, false}));
    EXPECT_EQ(saveFrameSize(path, 8550, 4920).error(), SystemError{EFBIG});
    EXPECT_EQ(std::filesystem::file_size(path), kHuge);
    // The limit itself is still allowed: a file of exactly this size is saved and keeps its
    // length.
    std::filesystem::resize_file(path, kLargestSettingsFile);
    EXPECT_TRUE(saveFrameSize(path, 7000, 4000).ok());
    EXPECT_EQ(std::filesystem::file_size(path), kLargestSettingsFile);
    EXPECT_EQ(readWorkspace(path).frameWidth, 7000);
}

// A pipe in the place of config.dat would hang the start, waiting for a writer.
TEST(SettingsFile, APipeInThePlaceOfTheFileReadsAsTheDesignedValues) {
    TempDir dir;
    const std::string path = dir.file("config.dat");
    WatchedPipe pipe(path);
    ASSERT_TRUE(pipe.made());
    EXPECT_EQ(readWorkspace(path).frameWidth, Workspace().frameWidth);
    EXPECT_EQ(saveFrameSize(path, 8550, 4920).error(), SystemError{EINVAL});
    // Asked last, so that it covers both the read and the save above.
    EXPECT_FALSE(pipe.readerCame());
}

TEST(SettingsFile, AFolderInThePlaceOfTheFileIsReported) {
    TempDir dir;
    const std::string path = dir.file("config.dat");
    std::filesystem::create_directory(path);
    EXPECT_FALSE(saveFrameSize(path, 8550, 4920).ok());
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

} // namespace
} // namespace quillet
