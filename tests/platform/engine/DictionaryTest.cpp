#include "FileTestFolder.h"

#include "platform/engine/AutoreleasePool.h"
#include "platform/engine/Dictionary.h"
#include "platform/engine/String.h"

#include <gtest/gtest.h>

namespace {

using eng::Dictionary;
using eng::String;

class DictionaryTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::getInstance()->clear(); }
    FileTestFolder m_folder;
};

TEST_F(DictionaryTest, KeysKeepInsertionOrderAndAReplacedKeyKeepsItsPlace)
{
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(String::create("1"), "zeta");
    dictionary->setObject(String::create("2"), "alpha");
    dictionary->setObject(String::create("3"), "mid");

    String* replaced = String::create("old");
    replaced->retain();
    dictionary->setObject(replaced, "alpha");
    const unsigned int heldByDictionary = replaced->getReferenceCount();
    dictionary->setObject(String::create("new"), "alpha");
    EXPECT_EQ(replaced->getReferenceCount(), heldByDictionary - 1) << "the replaced value is released";
    replaced->release();

    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(dictionary->valueForKey("alpha")->getString(), "new");

    dictionary->removeObjectForKey("zeta");
    dictionary->setObject(String::create("4"), "zeta");
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"alpha", "mid", "zeta"}));
    EXPECT_EQ(dictionary->valueForKey("mid")->getString(), "3") << "lookups still right after a removal";
    EXPECT_EQ(dictionary->count(), 3);
}

TEST_F(DictionaryTest, ValueForKeyIsAnEmptyStringWhenMissingOrNotText)
{
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(Dictionary::create(), "nested");
    for (const char* key : {"missing", "nested"}) {
        const String* value = dictionary->valueForKey(key);
        ASSERT_NE(value, nullptr) << key;
        EXPECT_EQ(value->getString(), "") << key;
    }
    EXPECT_EQ(dictionary->objectForKey("missing"), nullptr);
}

TEST_F(DictionaryTest, FileRoundTripKeepsOrderAndTextsAndSkipsNonTexts)
{
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(String::create("ベルカリス"), "title");
    dictionary->setObject(String::create("a \"quoted\"\nline\\"), "escaped");
    dictionary->setObject(Dictionary::create(), "nested");
    dictionary->setObject(String::create(""), "empty");
    const std::string path = m_folder.writable() + "dictionary.json";
    ASSERT_TRUE(dictionary->writeToFile(path));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(path + ".tmp"));

    Dictionary* read = Dictionary::createWithContentsOfFile(path);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->allKeys(), (std::vector<std::string>{"title", "escaped", "empty"}));
    EXPECT_EQ(read->valueForKey("title")->getString(), "ベルカリス");
    EXPECT_EQ(read->valueForKey("escaped")->getString(), "a \"quoted\"\nline\\");
}

TEST_F(DictionaryTest, ResourceNamesResolveThroughFileUtils)
{
    FileTestFolder::put(m_folder.resources() + "conf/values.json", "{\"b\": \"2\", \"a\": \"1\"}");
    Dictionary* read = Dictionary::createWithContentsOfFile("conf/values.json");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->allKeys(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(DictionaryTest, BadFilesReadAsNull)
{
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"not json", "this is not json"},
        {"empty file", ""},
        {"number value", "{\"a\": \"1\", \"b\": 2}"},
        {"nested object", "{\"a\": {\"b\": \"c\"}}"},
        {"null value", "{\"a\": null}"},
        {"array at top", "[\"a\", \"b\"]"},
        {"text at top", "\"a\""},
        {"truncated", "{\"a\": \"b\""},
        {"trailing junk", "{\"a\": \"b\"} {"},
        {"binary", std::string("\x89PNG\0\0\x01", 7)},
    };
    for (const auto& item : cases) {
        const std::string path = m_folder.writable() + "bad.json";
        FileTestFolder::put(path, item.content);
        EXPECT_EQ(Dictionary::createWithContentsOfFile(path), nullptr) << item.name;
    }
    EXPECT_EQ(Dictionary::createWithContentsOfFile(m_folder.writable() + "missing.json"), nullptr);
    EXPECT_EQ(Dictionary::createWithContentsOfFile(m_folder.writable()), nullptr) << "a folder";
}

TEST_F(DictionaryTest, WritingIntoAMissingFolderFailsAndLeavesNothing)
{
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(String::create("v"), "k");
    EXPECT_FALSE(dictionary->writeToFile(m_folder.writable() + "no/such/folder/file.json"));
    EXPECT_FALSE(dictionary->writeToFile(m_folder.writable())) << "the path is a folder";
}

} // namespace
