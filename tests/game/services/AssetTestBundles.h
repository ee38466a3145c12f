#pragma once
// Small content folders written for a test: bundles under <root>/IdlerBundles with text
// assets, SVG sprites and skeletons, removed again when the folder object goes.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace AssetTests
{

class TestContent
{
public:
    TestContent()
        : _root(std::filesystem::temp_directory_path() /
                ("zembra_assets_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(Bundles());
    }
    ~TestContent() { std::filesystem::remove_all(_root); }
    TestContent(const TestContent&) = delete;
    TestContent& operator=(const TestContent&) = delete;

    const std::filesystem::path& Root() const { return _root; }
    std::filesystem::path Bundles() const { return _root / "IdlerBundles"; }

    void Write(const std::string& bundle, const std::string& relativePath, const std::string& text) const
    {
        std::filesystem::path path = Bundles() / bundle / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void Sprite(const std::string& bundle, const std::string& atlas, const std::string& sprite) const
    {
        Write(bundle, "atlases/" + atlas + "/" + sprite + ".svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"/>)");
    }
    // A skeleton with one bone and the given animations ("idle", "walk"...).
    void Skeleton(const std::string& bundle, const std::string& name,
                  const std::vector<std::string>& animations) const
    {
        Write(bundle, "skeletons/" + name + ".json", SkeletonJson(name, animations));
    }
    static std::string SkeletonJson(const std::string& name, const std::vector<std::string>& animations)
    {
        std::string json = R"({"name": ")" + name +
                           R"(", "atlas": "Creatures", "bones": [{"name": "root"}], )"
                           R"("slots": [], "animations": {)";
        bool first = true;
        for (const std::string& animation : animations)
        {
            json += std::string(first ? "" : ", ") + "\"" + animation + R"(": {"duration": 1.0})";
            first = false;
        }
        return json + "}}";
    }
    // A world's main bundle holding a marker text with the world's name and a main atlas.
    void MainBundle(const std::string& world) const
    {
        Write("maincontent_" + world, "Marker.txt", world);
        Sprite("maincontent_" + world, "MainUiItems", "Platform");
        Sprite("maincontent_" + world, "DynamicUi", "IncomeIcon");
    }

private:
    std::filesystem::path _root;
};

} // namespace AssetTests
