/*
 * Tests how records are kept in the preference store as JSON. A StorageData record marks itself
 * dirty through its setters, its container passes that signal up to the parent, and saving the
 * parent goes back down and writes the records that changed. Records load on first access, with
 * defaults for whatever cannot be read. The fixture supplies an in-memory store and a
 * StorageSystem, so each test can inspect the exact text under a key.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "framework/storage/StorageData.h"
#include "framework/storage/StorageDataContainer.h"
#include "framework/storage/StorageSystem.h"

namespace {
using namespace GameFramework::Storage;

// A record with one member of each kind: a number, a string and a collection. Scalars go through
// setters that compare first, while the collection is marked dirty without a comparison.
class CounterData : public StorageData {
public:
    int Count() const { return count; }
    void SetCount(int value) { SetProperty(count, value); }
    const std::string& Label() const { return label; }
    void SetLabel(const std::string& value) { SetProperty(label, value); }
    // Hands out a reference through which the caller can change the list unseen, so asking for it
    // already counts as a change.
    std::vector<int>& Items() { return GetPropertyDirty(items); }
    void SetItems(const std::vector<int>& value) { SetPropertyDirty(items, value); }

    // Names each member once for both reading and writing. The names are the JSON keys and their
    // order is the order in the stored text, so renaming one makes existing records fall back to
    // the default for it.
    template <class V>
    void Visit(V& v) {
        v("count", count);
        v("label", label);
        v("items", items);
    }

private:
    // Not zero, so a default can be told apart from a value that was merely cleared.
    int count = 3;
    std::string label;
    std::vector<int> items;
};

class CounterContainer : public StorageDataContainer<CounterData> {
public:
    CounterContainer(StorageDataContainer<>* parent, std::string name) : StorageDataContainer(parent), name(std::move(name)) {}
    // Joined with underscores this becomes the preference key, such as Test_Group_First. Two
    // containers with the same name would share one record.
    PathArray StoragePaths() const override { return Path::GetPathArray({"Test", "Group", name}); }

protected:
    // Supplies the record when nothing usable is stored under the key.
    std::unique_ptr<CounterData> GetDefaultData() override { return std::make_unique<CounterData>(); }

private:
    std::string name;
};

// A parent without a record of its own. It gathers the dirty state of its two children and hands a
// save on to them.
class GroupContainer : public StorageDataContainer<> {
public:
    GroupContainer() : StorageDataContainer(nullptr) {}
    CounterData& First() { return first.Data(); }
    CounterData& Second() { return second.Data(); }

protected:
    // Both children are asked every time; a child whose record is not dirty writes nothing.
    void OnSaveData() override {
        first.SaveData();
        second.SaveData();
    }

private:
    // The base class is complete by the time the members are built, so the children can be given
    // this as their parent.
    CounterContainer first{this, "First"};
    CounterContainer second{this, "Second"};
};

// A storage system over an in-memory preference store.
class StorageDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is in place before the system is created, and TearDown takes them away in the
        // opposite order.
        Engine::PreferenceStore::SetCurrent(Engine::PreferenceStore::CreateInMemory());
        system = std::make_unique<StorageSystem>(std::string());
    }
    void TearDown() override {
        system.reset();
        Engine::PreferenceStore::SetCurrent(nullptr);
    }
    Engine::PreferenceStore& Store() { return Engine::PreferenceStore::Current(); }

    std::unique_ptr<StorageSystem> system;
};

TEST_F(StorageDataTest, ScalarSetterMarksDirtyOnlyOnChange) {
    CounterData data;
    int raised = 0;
    data.OnDirty().Add([&] { ++raised; });
    // Both values equal the current ones, 3 and an empty string, so the setters change nothing and
    // raise nothing.
    data.SetCount(3);
    data.SetLabel("");
    EXPECT_FALSE(data.IsDirty());
    EXPECT_EQ(raised, 0);
    data.SetCount(4);
    data.SetCount(5);
    EXPECT_TRUE(data.IsDirty());
    EXPECT_EQ(raised, 1);  // raised on the change to dirty only
    data.SetIsDirty(false);
    // Clearing a clean record raises no signal either. The count goes from 1 to 2 only through the
    // label change that follows.
    data.SetIsDirty(false);
    data.SetLabel("x");
    EXPECT_EQ(raised, 2);
}

TEST_F(StorageDataTest, CollectionSetterAndGetterAlwaysMarkDirty) {
    CounterData data;
    // The list was empty already, yet the record becomes dirty, because collections are not
    // compared.
    data.SetItems({});
    EXPECT_TRUE(data.IsDirty());
    data.SetIsDirty(false);
    (void)data.Items();
    EXPECT_TRUE(data.IsDirty());
}

TEST_F(StorageDataTest, FirstAccessWritesTheDefaultAtOnce) {
    GroupContainer group;
    EXPECT_FALSE(Store().HasKey("Test_Group_First"));  // constructing touches nothing
    // This first access finds no stored text, creates the default and writes it straight away,
    // which is why the record counts as clean afterwards.
    EXPECT_EQ(group.First().Count(), 3);
    EXPECT_EQ(Store().GetString("Test_Group_First"), R"({"count":3,"label":"","items":[]})");
    EXPECT_FALSE(group.First().IsDirty());
    EXPECT_FALSE(group.IsDirty());
    // Loading is per child: reading the first leaves the second unwritten.
    EXPECT_FALSE(Store().HasKey("Test_Group_Second"));
}

TEST_F(StorageDataTest, DirtySignalClimbsOnceAndSaveWritesOnlyChangedRecords) {
    GroupContainer group;
    // Touching both records now gets their default writes out of the way, so the counter below
    // sees only the setters.
    group.First();
    group.Second();
    int groupRaised = 0;
    group.OnDirty().Add([&] { ++groupRaised; });

    group.First().SetCount(10);
    group.First().SetCount(11);
    group.Second().SetLabel("b");
    EXPECT_TRUE(group.IsDirty());
    // Three changes in two records raise the group's signal once, since the group is already dirty
    // after the first.
    EXPECT_EQ(groupRaised, 1);

    // Empties the store without touching the records in memory, so any key found afterwards was
    // written by the save below.
    Store().DeleteAll();
    group.Second().SetIsDirty(false);  // a record cleared by hand is not written
    group.SaveData();
    // Only the last value, 11, reaches the store; the setters themselves write nothing.
    EXPECT_EQ(Store().GetString("Test_Group_First"), R"({"count":11,"label":"","items":[]})");
    EXPECT_FALSE(Store().HasKey("Test_Group_Second"));
    EXPECT_FALSE(group.IsDirty());
    EXPECT_FALSE(group.First().IsDirty());

    // Nothing dirty: nothing written.
    Store().DeleteAll();
    group.SaveData();
    EXPECT_EQ(Store().Count(), 0u);

    // Reading a collection member makes the next save write the record.
    (void)group.Second().Items();
    group.SaveData();
    EXPECT_TRUE(Store().HasKey("Test_Group_Second"));
    EXPECT_FALSE(Store().HasKey("Test_Group_First"));
}

TEST_F(StorageDataTest, StoredRecordLoadsLazilyWithDefaultsForMissingMembers) {
    // Lacks count and items and carries a member the record does not know.
    Store().SetString("Test_Group_First", R"({"label":"old","retired":true})");
    GroupContainer group;
    EXPECT_EQ(group.First().Label(), "old");
    EXPECT_EQ(group.First().Count(), 3);
    EXPECT_FALSE(group.First().IsDirty());
    // Filling in defaults does not make the record dirty, so the unknown member also stays in the
    // store for now.
    EXPECT_EQ(Store().GetString("Test_Group_First"), R"({"label":"old","retired":true})");  // not rewritten
}

TEST_F(StorageDataTest, TextThatIsNotARecordStartsFromDefaultsAndIsKeptAside) {
    std::vector<std::string> lines;
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // A null, broken JSON, a list and a bare number all get the same treatment: the defaults
    // replace the text, and the original moves to a second key ending in .unreadable.
    for (const char* text : {"null", "{broken", "[1,2]", "7"}) {
        SCOPED_TRACE(text);
        lines.clear();
        Store().SetString("Test_Group_First", text);
        // A new group in each round, because a container that has loaded its record would not look
        // at the store again.
        GroupContainer group;
        EXPECT_EQ(group.First().Count(), 3);
        EXPECT_EQ(Store().GetString("Test_Group_First"), R"({"count":3,"label":"","items":[]})");
        EXPECT_EQ(Store().GetString("Test_Group_First.unreadable"), text);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("Test_Group_First"), std::string::npos);
    }
    Engine::Log::SetSink(previous);
}

TEST_F(StorageDataTest, OneBadMemberKeepsItsDefaultAndTheRestTheirStoredValues) {
    std::vector<std::string> lines;
    auto previous = Engine::Log::SetSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The count is a string where a number is needed, and the second list entry is no number. Only
    // these two are lost: the count stays 3 and the list becomes 1, 3.
    const std::string stored = R"({"count":"9","label":"kept","items":[1,"x",3]})";
    Store().SetString("Test_Group_First", stored);
    GroupContainer group;
    EXPECT_EQ(group.First().Count(), 3);
    EXPECT_EQ(group.First().Label(), "kept");
    EXPECT_EQ(group.First().Items(), (std::vector<int>{1, 3}));
    // Nothing is written over the stored text until the record changes; a copy is kept.
    EXPECT_EQ(Store().GetString("Test_Group_First"), stored);
    EXPECT_EQ(Store().GetString("Test_Group_First.unreadable"), stored);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Test_Group_First: member count does not read"), std::string::npos) << lines[0];
    // The index is the position in the stored list, not in the shortened one.
    EXPECT_NE(lines[1].find("member items[1] does not read; it is left out"), std::string::npos) << lines[1];
    Engine::Log::SetSink(previous);
}

TEST_F(StorageDataTest, InstanceIsTheLatestSystemAndClearsWhenItGoes) {
    EXPECT_EQ(StorageSystem::Instance(), system.get());
    {
        StorageSystem other(std::string("elsewhere"));
        EXPECT_EQ(StorageSystem::Instance(), &other);
        EXPECT_EQ(other.PersistentDataPath(), "elsewhere");
    }
    // Destroying the newest system clears the instance and does not return it to the fixture's
    // system, although that one is still alive.
    EXPECT_EQ(StorageSystem::Instance(), nullptr);
}

}  // namespace
