/*
 * Checks how a UserData profile is written to and read from its save file, with an in-memory
 * storage in place of the disk. The bytes that Save() produces are compared with a layout written
 * out by hand, and the stream builder is held to that same layout. The later tests rely on this:
 * they take the builder's valid stream, reorder, retype or damage it, and pass it to Load() or
 * SaveFile::decode(). The last two tests run NrbfReader and NrbfWriter without the profile on top.
 */
#include "profile/SaveFile.hpp"

#include "SaveStreamBuilder.hpp"
#include "platform/StorageFake.hpp"
#include "profile/NrbfReader.hpp"
#include "profile/NrbfWriter.hpp"
#include "profile/UserData.hpp"
#include "support/ScopedServices.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

using game::UserData;
using namespace savetest;

// The key under which Save() stores the profile and from which Load() reads it; tests plant their
// own bytes here.
constexpr const char* kPath = "/data/ZOPH.dat";

// A profile with a distinct value in every field, negative and extreme ones among them, in stream order.
struct IntField {
    // A pointer to member, so that one table both fills a profile and yields the expected values.
    int UserData::*field;
    std::int32_t value;
};
// The order must match memberNames() with the two float members left out, because goldenFile() and
// saveStream() take these values one after another. So ads, the last of the 38, belongs to member
// 39, behind the floats at 37 and 38. The value 0x01020304 has four different bytes and exposes a
// wrong byte order: it is stored as 04 03 02 01. The lowest int is written as a subtraction
// because 2147483648 does not fit an int literal.
const IntField kInts[] = {
    {&UserData::chero, 3},
    {&UserData::ch1, 8},
    {&UserData::ch2, -1},
    {&UserData::ch3, 7},
    {&UserData::unlocked0, 11},
    {&UserData::unlocked1, 12},
    {&UserData::unlocked2, 13},
    {&UserData::unlocked3, 14},
    {&UserData::unlocked4, 15},
    {&UserData::unlocked5, 16},
    {&UserData::unlocked6, 17},
    {&UserData::unlocked7, 18},
    {&UserData::unlocked8, 19},
    {&UserData::mute, 1},
    {&UserData::tgames, 123456},
    {&UserData::tfflips, -20},
    {&UserData::tbflips, 21},
    {&UserData::sumd, 2147483647},
    {&UserData::tcoins, 0x01020304},
    {&UserData::trims, 24},
    {&UserData::thits, 25},
    {&UserData::cash, -2147483647 - 1},
    {&UserData::hero0, 0},
    {&UserData::hero1, 1},
    {&UserData::hero2, -2},
    {&UserData::hero3, 29},
    {&UserData::bought0, 30},
    {&UserData::bought1, 31},
    {&UserData::bought2, 32},
    {&UserData::bought3, 33},
    {&UserData::bought4, 34},
    {&UserData::bought5, 35},
    {&UserData::rlongest, 9999},
    {&UserData::rcoins, 37},
    {&UserData::rfront, 38},
    {&UserData::rback, 39},
    {&UserData::rhits, 40},
    {&UserData::ads, -7},
};
const float kAlt = std::bit_cast<float>(0x42F6E666u); // 123.45
// Any step that flushes subnormals to zero, or drops the sign, would change this value.
const float kAir = std::bit_cast<float>(0x80000001u); // the smallest negative subnormal

void fillDistinctive(UserData& p) {
    for (const IntField& f : kInts) p.*f.field = f.value;
    p.ralt = kAlt;
    p.rair = kAir;
}

std::vector<std::int32_t> distinctiveInts() {
    std::vector<std::int32_t> v;
    for (const IntField& f : kInts) v.push_back(f.value);
    return v;
}

// Ints are compared with a new UserData, since their defaults need not be zero. Floats are
// compared by bits with zero, so that even -0.0 would fail.
void expectDefaults(const UserData& p) {
    UserData fresh;
    for (const auto& f : UserData::fields()) {
        if (f.asInt)
            EXPECT_EQ(p.*f.asInt, fresh.*f.asInt) << f.name;
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(p.*f.asFloat), 0u) << f.name;
    }
}

class SaveFileTest : public ::testing::Test {
protected:
    // Must come before services, which holds a pointer to it: members are built in this order and
    // destroyed in reverse.
    platform::StorageFake storage;
    testsupport::ScopedServices services{{.storage = &storage}};
};

// Expected bytes laid out field by field at the offsets of the published layout.
std::string goldenFile() {
    // 0xEE marks bytes not yet written. The test searches for it afterwards, so a gap between two
    // fields cannot go unnoticed.
    std::string g(622, '\xEE');
    auto put = [&](std::size_t at, const std::string& bytes) {
        // at() throws when a field would run past byte 622, so the string cannot grow unseen.
        for (std::size_t k = 0; k < bytes.size(); ++k) g.at(at + k) = bytes[k];
    };
    // Built by count, because a "\x00" literal would convert to an empty string and write nothing.
    put(0, std::string(1, '\x00'));
    put(1, i32(1));
    put(5, i32(-1));
    put(9, i32(1));
    put(13, i32(0));
    put(17, "\x0C");
    put(18, i32(2));
    put(22, "\x0F"
            "rampflight_game");
    put(38, "\x05");
    put(39, i32(1));
    put(43, "\x08"
            "GameData");
    // The member count; 40 names, 40 kind bytes, 40 type codes and 40 values have to follow.
    put(52, i32(40));
    std::size_t at = 56;
    for (const std::string& name : memberNames()) {
        put(at, std::string(1, static_cast<char>(name.size())) + name);
        at += 1 + name.size();
    }
    // 40 length bytes and 281 letters (39 names of 7 and one of 8) make 321, and 56 + 321 = 377.
    EXPECT_EQ(at, 377u);
    put(377, std::string(40, '\x00'));
    // Type codes: 0x0B (Single) for the two floats at 37 and 38, 0x08 (Int32) for the others.
    for (std::size_t i = 0; i < 40; ++i) put(417 + i, std::string(1, i == 37 || i == 38 ? '\x0B' : '\x08'));
    put(457, i32(2));
    // Advances only on int members, so it falls behind i once the floats are passed: at i = 39 it
    // is 37, the entry for ads.
    std::size_t next = 0;
    for (std::size_t i = 0; i < 40; ++i) {
        // Each value takes four bytes, so member 37 starts at 461 + 148 = 609 and the last one at
        // 617, which leaves 621 for the end record.
        const std::size_t offset = 461 + 4 * i;
        if (i == 37)
            put(offset, f32(kAlt));
        else if (i == 38)
            put(offset, f32(kAir));
        else
            put(offset, i32(kInts[next++].value));
    }
    put(621, "\x0B");
    return g;
}

TEST_F(SaveFileTest, WrittenFileMatchesThePublishedLayoutByteForByte) {
    UserData p;
    fillDistinctive(p);
    p.Save();
    const std::string golden = goldenFile();
    ASSERT_EQ(golden.find('\xEE'), std::string::npos) << "every byte of the layout is filled";
    ASSERT_EQ(storage.files.count(kPath), 1u);
    const std::string& written = storage.files[kPath];
    ASSERT_EQ(written.size(), 622u);
    // Compared byte by byte, so that a failure names the first wrong offset instead of printing
    // two binary strings.
    for (std::size_t i = 0; i < golden.size(); ++i) ASSERT_EQ(written[i], golden[i]) << "byte " << i;
    // The test builder agrees with the layout, so the streams it makes below are real save files.
    EXPECT_EQ(saveStream(distinctiveInts(), kAlt, kAir).bytes(), golden);
}

TEST_F(SaveFileTest, RoundTripKeepsEveryValueBitForBit) {
    UserData saved;
    fillDistinctive(saved);
    // A NaN never equals itself, so the floats below are compared as bit patterns, which also
    // shows whether the payload survived.
    saved.ralt = std::bit_cast<float>(0x7FC12345u); // a NaN with a payload
    saved.Save();
    std::string error;
    const auto loaded = game::SaveFile::decode(storage.files[kPath], error);
    ASSERT_TRUE(loaded) << error;
    // Walks two tables by the same index, so UserData::fields() and GameData::members() must list
    // their fields in the same order.
    for (std::size_t i = 0; i < UserData::kFieldCount; ++i) {
        const auto& f = UserData::fields()[i];
        const auto& m = game::GameData::members()[i];
        if (f.asInt)
            EXPECT_EQ(*loaded.*m.asInt, saved.*f.asInt) << f.name;
        else
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*loaded.*m.asFloat),
                      std::bit_cast<std::uint32_t>(saved.*f.asFloat))
                << f.name;
    }
}

struct Damage {
    const char* title;
    std::string bytes;
};

Stream validStream() {
    return saveStream(distinctiveInts(), kAlt, kAir);
}

// Damages the stream before it is turned into bytes, so counts and length prefixes still match the
// content and only the edited property is wrong.
template <class Edit> std::string edited(Edit edit) {
    Stream s = validStream();
    edit(s);
    return s.bytes();
}

// Overwrites finished bytes in place. The file keeps its length, and counts or prefixes elsewhere
// are not adjusted, so they may contradict the patch.
std::string patched(std::size_t at, const std::string& bytes) {
    std::string s = validStream().bytes();
    s.replace(at, bytes.size(), bytes);
    return s;
}

std::vector<Damage> damagedInputs() {
    const std::string valid = validStream().bytes();
    std::vector<Damage> cases;
    // Cuts at borders between parts (17, 38, 377, 417, 457, 461) and also inside them. 0 is an
    // empty file, 540 splits a value, and 621 lacks nothing but the end record.
    for (std::size_t cut : {0, 1, 9, 17, 22, 38, 50, 56, 200, 377, 417, 457, 461, 540, 617, 620, 621})
        cases.push_back({"truncated", valid.substr(0, cut)});
    cases.push_back({"not a stream header", patched(0, "\x01")});
    cases.push_back({"other record in place of the library", patched(17, "\x0D")});
    cases.push_back({"system class record in place of the class", patched(38, "\x04")});
    cases.push_back({"class without member types", patched(38, "\x03")});
    cases.push_back({"no end record", patched(621, "\x0A")});
    cases.push_back({"data after the end record", valid + '\x00'});
    cases.push_back({"version 2.0", patched(9, i32(2))});
    // The header now points to object 7, while the class record still has id 1.
    cases.push_back({"root is another object", patched(1, i32(7))});
    // The only library in the stream has id 2.
    cases.push_back({"class in an unknown library", patched(457, i32(9))});
    // Same length as the real name, so only a comparison of the text can tell them apart.
    cases.push_back({"other class name", edited([](Stream& s) { s.className = "GameDatb"; })});
    cases.push_back({"other class name, shorter", edited([](Stream& s) { s.className = "Player"; })});
    cases.push_back({"unknown member", edited([](Stream& s) { s.members[5].name = "zzzzzzz"; })});
    cases.push_back({"extra unknown member", edited([](Stream& s) {
                         s.members.push_back({"extra", 0, kInt32, i32(1)});
                     })});
    // The count rises to 41 along with the list, so the stream is well formed and only the
    // repeated name is wrong.
    cases.push_back({"member given twice", edited([](Stream& s) { s.members.push_back(s.members[0]); })});
    // Refused for its type, not its value: 3.0 would fit an int exactly.
    cases.push_back({"Double in an Int32 member", edited([](Stream& s) {
                         s.members[0] = {"iohewfb", 0, 6, f64(3.0)};
                     })});
    cases.push_back({"Single in an Int32 member", edited([](Stream& s) {
                         s.members[0] = {"iohewfb", 0, kSingle, f32(3.0f)};
                     })});
    // 2147483648, one more than the largest Int32.
    cases.push_back({"Int64 beyond Int32", edited([](Stream& s) {
                         s.members[21] = {"poihtre", 0, 9, le(1ull << 31, 8)};
                     })});
    // Taken as signed, these bits would be -1 and would fit, so the range has to be checked on the
    // unsigned value.
    cases.push_back({"UInt64 beyond Int64", edited([](Stream& s) {
                         s.members[21] = {"poihtre", 0, 16, le(~0ull, 8)};
                     })});
    cases.push_back({"Char in an Int32 member", edited([](Stream& s) {
                         s.members[0] = {"iohewfb", 0, 3, "A"};
                     })});
    cases.push_back({"DateTime in an Int32 member", edited([](Stream& s) {
                         s.members[0] = {"iohewfb", 0, 13, le(5, 8)};
                     })});
    // The double nearest to 0.1 has more digits than a float keeps, so storing it would change the
    // value; 0.5 is accepted in a later test.
    cases.push_back({"inexact Double in a Single member", edited([](Stream& s) {
                         s.members[37] = {"tweywew", 0, 6, f64(0.1)};
                     })});
    // 2^24 + 1, the first positive integer that a float has to round.
    cases.push_back({"integer a Single cannot hold", edited([](Stream& s) {
                         s.members[37] = {"tweywew", 0, kInt32, i32(16777217)};
                     })});
    cases.push_back({"String member", edited([](Stream& s) { s.members[0].binaryType = 1; })});
    cases.push_back({"Object member", edited([](Stream& s) { s.members[0].binaryType = 2; })});
    // Codes outside the set that the reader test below accepts, which runs from 1 to 16 with a gap
    // at 4.
    for (std::uint8_t code : {0, 4, 17, 18, 99})
        cases.push_back({"bad primitive kind", edited([code](Stream& s) { s.members[0].primitive = code; })});
    // Four groups of seven set bits and a 7 on top give 2147483647, the largest Int32, in a file
    // of 622 bytes.
    cases.push_back({"huge library name", patched(22, "\xFF\xFF\xFF\xFF\x07")});
    // The fifth byte still has its high bit set and so asks for a sixth, more than a 32-bit length
    // can need.
    cases.push_back({"library name length of six bytes", patched(22, "\xFF\xFF\xFF\xFF\xFF\x01")});
    // 0x48 + 5 * 128 = 712, more than the whole file holds.
    cases.push_back({"class name longer than the stream", patched(43, "\xC8\x05")});
    cases.push_back({"huge member count", patched(52, i32(0x7FFFFFFF))});
    cases.push_back({"negative member count", patched(52, i32(-1))});
    // Only 40 names are present, so the first kind byte, a zero, stands where the 41st name should
    // begin.
    cases.push_back({"member count one too many", patched(52, i32(41))});
    cases.push_back({"member name longer than the stream", patched(56, "\xFF\xFF\xFF\xFF\x07")});
    // The prefix announces 65535 characters and none follow it.
    cases.push_back({"Decimal text longer than the stream", edited([](Stream& s) {
                         s.members[0] = {"iohewfb", 0, 5, "\xFF\xFF\x03"};
                     })});
    // 0xC3 opens a two-byte character, but 0x41 is not a continuation byte.
    cases.push_back({"bad UTF-8 Char", edited([](Stream& s) {
                         s.members[0] = {"iohewfb", 0, 3, "\xC3\x41"};
                     })});
    return cases;
}

TEST_F(SaveFileTest, DamagedFileLeavesDefaultsAndTheFileUntouched) {
    for (const Damage& d : damagedInputs()) {
        // Many cases share the title "truncated", and the size tells them apart.
        SCOPED_TRACE(std::string(d.title) + " (" + std::to_string(d.bytes.size()) + " bytes)");
        storage.files = {{kPath, d.bytes}};
        UserData p;
        p.Load();
        expectDefaults(p);
        // Loading must neither rewrite the damaged file nor create another one beside it.
        EXPECT_EQ(storage.files, (std::map<std::string, std::string>{{kPath, d.bytes}}));
        std::string error;
        // Load() gives no reason for a failure, so the same bytes go through decode(), which must
        // refuse them and say why.
        EXPECT_FALSE(game::SaveFile::decode(d.bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(SaveFileTest, MembersBindByNameInAnyOrderAndMissingOnesReadAsZero) {
    const std::string normal = validStream().bytes();
    std::string error;
    auto expected = game::SaveFile::decode(normal, error);
    ASSERT_TRUE(expected) << error;

    Stream reversed = validStream();
    // Moves a member's name, types and value together, so the stream stays valid and only the
    // order differs.
    std::reverse(reversed.members.begin(), reversed.members.end());
    auto got = game::SaveFile::decode(reversed.bytes(), error);
    ASSERT_TRUE(got) << error;
    // Encoding puts the members back in the standard order, so equal bytes prove that every value
    // reached its own field.
    EXPECT_EQ(game::SaveFile::encode(*got), normal);

    // Without hero0, ch2 and the altitude record: zeros, not the record's own defaults.
    Stream partial = saveStream(std::vector<std::int32_t>(38, 5), 2.5f, 3.5f);
    // bytes() takes the count from the list, so the stream correctly announces 37 members.
    std::erase_if(partial.members, [](const Member& m) {
        return m.name == "bvvcdfd" || m.name == "loerjhd" || m.name == "tweywew";
    });
    storage.files = {{kPath, partial.bytes()}};
    UserData p;
    p.Load();
    EXPECT_EQ(p.hero0, 0);
    EXPECT_EQ(p.ch2, 0);
    EXPECT_EQ(p.ralt, 0.0f);
    EXPECT_EQ(p.ch3, 5);
    EXPECT_EQ(p.rair, 3.5f);

    // A class without members is still a valid save, and its ints read as zero.
    Stream empty = validStream();
    empty.members.clear();
    storage.files = {{kPath, empty.bytes()}};
    UserData q;
    q.Load();
    for (const auto& f : UserData::fields()) {
        if (f.asInt) {
            EXPECT_EQ(q.*f.asInt, 0) << f.name;
        }
    }
}

TEST_F(SaveFileTest, OtherLibraryNamesAndPrimitiveKindsThatFitLoad) {
    Stream s = validStream();
    s.library =
        "SomeOtherLibrary, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null" + std::string(100, 'x');
    // From here on, values near the edge of each kind show the sign handling: Byte 200 must not
    // turn into -56, while SByte 0xFD must become -3 and Int16 0xFFFB must become -5.
    s.members[1] = {s.members[1].name, 0, 2, le(200, 1)};  // Byte
    s.members[13] = {"mxznbvc", 0, 1, le(1, 1)};           // Boolean
    s.members[15] = {"poipwiw", 0, 10, le(0xFD, 1)};       // SByte -3
    s.members[17] = {"oheoihw", 0, 9, le(123456789, 8)};   // Int64
    s.members[21] = {"poihtre", 0, 7, le(0xFFFB, 2)};      // Int16 -5
    s.members[22] = {"bvvcdfd", 0, 14, le(65535, 2)};      // UInt16
    s.members[23] = {"nvbvbmv", 0, 15, le(0x7FFFFFFF, 4)}; // UInt32
    s.members[24] = {"opityrt", 0, 16, le(42, 8)};         // UInt64
    s.members[37] = {"tweywew", 0, 6, f64(0.5)};           // Double
    // Accepted because a float holds 9 exactly, unlike the 16777217 among the damaged inputs.
    s.members[38] = {"qwrqrqw", 0, kInt32, i32(9)};        // Int32 into a float
    const std::string bytes = s.bytes();
    // Guards the test itself: with a shorter name the long prefix would not be exercised.
    ASSERT_GT(static_cast<unsigned char>(bytes[22]), 0x7F) << "library name needs a two-byte length";
    storage.files = {{kPath, bytes}};
    UserData p;
    p.Load();
    EXPECT_EQ(p.ch1, 200);
    EXPECT_EQ(p.mute, 1);
    EXPECT_EQ(p.tfflips, -3);
    EXPECT_EQ(p.sumd, 123456789);
    EXPECT_EQ(p.cash, -5);
    EXPECT_EQ(p.hero0, 65535);
    EXPECT_EQ(p.hero1, 0x7FFFFFFF);
    EXPECT_EQ(p.hero2, 42);
    EXPECT_EQ(p.ralt, 0.5f);
    EXPECT_EQ(p.rair, 9.0f);
    EXPECT_EQ(p.ch2, -1) << "members stored as Int32 load as before";
}

TEST(NrbfReader, ReadsTheLengthOfEveryPrimitiveKind) {
    // One member of each kind, then an Int32 marker: the marker reads right only if every length did.
    Stream s;
    s.className = "Kinds";
    // Kind 3 (Char) appears twice because its size depends on the character: two bytes first, four
    // at the end. Kind 5 (Decimal) is stored as text with a length prefix, and the others have a
    // fixed size.
    const std::vector<std::pair<std::uint8_t, std::string>> kinds = {
        {1, le(1, 1)},       {2, le(0xAB, 1)},        {3, "\xC3\xA9"},    {5, lps("-12.5")},
        {6, f64(2.25)},      {7, le(0x8001, 2)},      {8, i32(-3)},       {9, le(1ull << 40, 8)},
        {10, le(0x80, 1)},   {11, f32(1.5f)},         {12, le(77, 8)},    {13, le(88, 8)},
        {14, le(0xFFFF, 2)}, {15, le(0xFFFFFFFF, 4)}, {16, le(~0ull, 8)}, {3, "\xF0\x9F\x98\x80"}};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        s.members.push_back({"m" + std::to_string(i), 0, kinds[i].first, kinds[i].second});
    s.members.push_back({"marker", 0, kInt32, i32(0x12345678)});
    std::string error;
    auto record = game::NrbfReader::read(s.bytes(), error);
    ASSERT_TRUE(record) << error;
    ASSERT_EQ(record->members.size(), kinds.size() + 1);
    EXPECT_EQ(record->className, "Kinds");
    EXPECT_EQ(record->members[2].value.text, "\xC3\xA9");
    EXPECT_EQ(record->members[3].value.text, "-12.5");
    // The reader keeps the raw bits: this Int16 is negative, yet it is not sign-extended here.
    EXPECT_EQ(record->members[5].value.bits, 0x8001u);
    EXPECT_EQ(record->members[15].value.text, "\xF0\x9F\x98\x80");
    EXPECT_EQ(record->members.back().name, "marker");
    EXPECT_EQ(record->members.back().value.bits, 0x12345678u);
    // The writer gives back the same stream.
    EXPECT_EQ(game::NrbfWriter::write(*record), s.bytes());
}

// A length of 300 takes two bytes (AC 02) and 20000 takes three (A0 9C 01). The builder works out
// its prefixes without the writer, so equal bytes confirm them, and reading back checks the other
// direction.
TEST(NrbfWriter, LongNamesGetMultiByteLengths) {
    game::NrbfClassRecord record{
        std::string(300, 'L'), std::string(20000, 'C'), {{"a", game::NrbfValue::int32(-1)}}};
    Stream s;
    s.library = record.libraryName;
    s.className = record.className;
    s.members = {{"a", 0, kInt32, i32(-1)}};
    const std::string bytes = game::NrbfWriter::write(record);
    EXPECT_EQ(bytes, s.bytes());
    std::string error;
    auto back = game::NrbfReader::read(bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->libraryName, record.libraryName);
    EXPECT_EQ(back->className, record.className);
}

} // namespace
