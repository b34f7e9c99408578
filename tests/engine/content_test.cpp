/*
 * Takes YAML text through to live objects and checks what comes out. The types below describe
 * their fields to a Schema, and a Registered constant makes the asset and component types known by
 * name. The ContentFormat tests add documents to the fixture's content, then spawn, load or ask
 * after them. The ContentLibrary tests build a library over real files in a temporary folder and
 * delete those files before asking, so that an answer has to come from what was already read.
 */
#include <fstream>

#include "engine/content/operations.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace testing;
using support::IsNear;

enum class Flavour { Plain, Cherry };

// The reference to its own type lets recipes form a cycle, which the first test relies on.
struct Recipe : Asset {
  static constexpr bool kCopyable = true;
  static void Describe(Schema<Recipe>& schema) { schema.Fields<&Recipe::eggs, &Recipe::next>(); }

  int eggs = 1;
  Ref<Recipe> next;
};

// Adds nothing of its own. It lets an entry name a more derived type than its file does, and lets
// a test see whether a copy keeps that type.
struct SecretRecipe : Recipe {};

struct Order {
  static void Describe(Schema<Order>& schema) {
    schema.RequiredFields<&Order::flavour>();
    schema.Fields<&Order::count, &Order::table>();
    // Lets a bare value stand for the whole order: Cherry in a list means {flavour: Cherry}, with
    // count left at 1 and table unset.
    schema.Shorthand<&Order::flavour>();
  }

  Flavour flavour{};
  int count = 1;
  Ref<Transform> table;
};

struct Bakery : Component {
  static void Describe(Schema<Bakery>& schema) {
    using Self = Bakery;
    // The private heat_ is written as heat in content, without its underscore. The member done is
    // not listed, so it stays a record for the tests and is no field of the format.
    schema.Fields<&Self::sign, &Self::paint, &Self::orders, &Self::recipe, &Self::cake, &Self::rival, &Self::onOpen,
                  &Self::heat_>();
    // Content may call these two by name, as in Bakery.Bake(Cherry). Bake takes its argument from
    // the text in brackets.
    schema.Operations<&Self::Bake, &Self::Close>();
  }

  std::string sign;
  Color paint;
  std::vector<Order> orders;
  Ref<Recipe> recipe;
  Template cake;
  Ref<Bakery> rival;
  OperationList onOpen;
  // Each operation appends a word and a space, so this shows which ones ran on this bakery and in
  // what order.
  std::string done;

  void Bake(Flavour flavour) { done += EnumName(flavour) + " "; }
  void Close() { done += "closed "; }
  float Heat() const { return heat_; }

 private:
  float heat_ = 180;
};

// Being at namespace scope, it is set up before the tests run. Order is not in the list because it
// is only reached as the type of a Bakery field.
const Registered<Recipe, SecretRecipe, Bakery> registered;

using ContentFormat = support::EngineTest;

TEST_F(ContentFormat, ReadsEveryKindOfField) {
  // A and B name each other, so loading one has to cope with a reference back to itself. B also
  // replaces the asset type that the file gives for its entries.
  content.Add("Recipes",
              "{asset: Recipe, entries: {A: {eggs: 3, next: Recipes/B}, B: {asset: SecretRecipe, next: Recipes/A}}}");
  // A doubled dollar gives a plain one, since a single dollar starts a parameter. A value that
  // begins with = is worked out: 2 * (90 + 10) is 200.
  const auto bakery = Spawn<Bakery>(R"(
    at: [10, 0, 0]
    Bakery:
      sign: $$5 a cake
      paint: ink 50%
      heat: =2 * (90 + 10)
      orders: [Cherry, {flavour: Plain, count: 2, table: {at: [1, 0, 2], yaw: 90}}]
      recipe: Recipes/A
      cake: {scale: 3})");
  EXPECT_EQ(bakery->sign, "$5 a cake");
  EXPECT_EQ(bakery->paint, Color::FromHex(0x3A2450).WithAlpha(0.5f));
  EXPECT_EQ(bakery->Heat(), 200);
  ASSERT_THAT(bakery->orders, ElementsAre(FieldsAre(Flavour::Cherry, 1, _), FieldsAre(Flavour::Plain, 2, _)));
  // The table hangs under the bakery. Its yaw of 90 turns forward (0, 0, 1) into (1, 0, 0), its
  // own place adds (1, 0, 2) and the bakery's adds 10 along x, which gives (12, 0, 2).
  EXPECT_THAT(bakery->orders[1].table->TransformPoint(kForward), IsNear({12, 0, 2}));
  // From A to B and back has to end at the very recipe that loading by name gives, not at a second
  // one.
  EXPECT_EQ(bakery->recipe->next->next, Content::Load<Recipe>("Recipes/A"));
  EXPECT_TRUE(Content::IsA<SecretRecipe>(*Content::Copy(*bakery->recipe->next)));

  // The position and rotation passed in are those in the world, even under a parent that is moved
  // and turned. The scale still comes from the template.
  const auto cake = Instantiate(bakery->cake, {1, 2, 3}, {}, bakery->orders[1].table);
  EXPECT_THAT(cake->Position(), IsNear({1, 2, 3}));
  EXPECT_THAT(cake->Forward(), IsNear(kForward));
  EXPECT_EQ(cake->LocalScale(), Vec3(3));
}

TEST_F(ContentFormat, ATemplateStartsFromAnotherAndOverridesPartsOfIt) {
  content.Add("Bulk", "{partial: true, flavour: Cherry, count: 12}");
  // A default may use other parameters, and a name ends at the apostrophe in $owner's. In
  // $(heats.$owner) the inner name is filled in first, so Ann leads to heats.Ann, which is 100.
  content.Add("Shop", R"(
    params: {owner: , width: 4, sign: $owner's, heats: {Bob: 50, Ann: 100}}
    Bakery: {sign: $sign, heat: $(heats.$owner), orders: [Plain, Plain]}
    children:
      Door: {at: [=$width / 2, 0, 0], children: {Bell: }}
      Cellar:
      Seat$i: {each: {i: =$width - 2}, at: [$i, 0, 0]})");
  // Bell/ with its slash reaches the Bell that already exists below Door, and Bell/Ribbon adds a
  // child to it. The value none takes the Cellar away.
  const auto shop = Spawn(R"(
    from: Shop
    with: {owner: Ann, width: 5}
    Bakery: {orders: [{from: Bulk, count: 6}]}
    children:
      Cellar: none
      Bell/: {scale: 2}
      Bell/Ribbon: {at: [0, 1, 0]})");
  const auto bakery = shop->GetComponent<Bakery>();
  EXPECT_EQ(bakery->sign, "Ann's");
  EXPECT_EQ(bakery->Heat(), 100);
  // A list given here replaces the template's list instead of adding to it, so one order is left,
  // not three. Within that order Bulk gives the flavour, while the 12 it has for count gives way
  // to 6.
  EXPECT_THAT(bakery->orders, ElementsAre(FieldsAre(Flavour::Cherry, 6, _)));
  // Width 5 puts the Door at x 2.5, and the Bell's scale of 2 turns the Ribbon's height of 1 into
  // 2.
  EXPECT_THAT(shop->Find("Door/Bell/Ribbon")->Position(), IsNear({2.5f, 2, 0}));
  EXPECT_FALSE(shop->Find("Cellar"));
  // Width 5 gives 5 - 2 = 3 seats, numbered from 0. With the Cellar gone the children are Door,
  // Seat0, Seat1 and Seat2, so Seat2 has index 3.
  EXPECT_EQ(shop->Child(3), shop->Find("Seat2"));
}

TEST_F(ContentFormat, AReferenceFindsTheNearestObjectOfItsName) {
  content.Add("Street", "children: {Mine: {Bakery: {rival: Theirs#old}}, Theirs: {Bakery: , Bakery#old: }}");
  const auto town = Spawn("children: {North: {from: Street}, South: {from: Street}}");
  // Both streets hold a Theirs, and the one in the same street as the reference must win. The
  // label #old then picks the second Bakery on it, hence index 1 below.
  const auto rival = town->Find("South/Mine")->GetComponent<Bakery>()->rival;
  EXPECT_EQ(rival, town->Find("South/Theirs")->GetComponents<Bakery>()[1]);
}

TEST_F(ContentFormat, AFamilyGivesOneTemplateManyNames) {
  content.Add("Cakes", "entries: {Tart: {scale: 2}, Bun: {scale: 3}}");
  // Each side is paired with each entry of Cakes, so two sides and two cakes make four names. Both
  // values can be used in the body as well as in the name.
  content.Add(
      "Families",
      "Shelf/$side/$cake: {each: {side: [Left, Right], cake: Cakes/*}, from: Cakes/$cake, Bakery: {sign: $side}}");
  EXPECT_THAT(content.Names("Shelf/*/Bun"), ElementsAre("Shelf/Left/Bun", "Shelf/Right/Bun"));
  EXPECT_FALSE(Content::Exists("Shelf/Left/Pie"));
  const auto bun = Instantiate("Shelf/Right/Bun");
  EXPECT_EQ(bun->LocalScale().x, 3);
  EXPECT_EQ(bun->GetComponent<Bakery>()->sign, "Right");
}

TEST_F(ContentFormat, ContentExistsAsAFileAnEntryOrAFamilyMemberAndIsWholeWhenAskedForAfter) {
  content.Add("Cakes", "entries: {Tart: {scale: 2}}");
  content.Add("Pie", "{scale: 4, children: {Crust: }}");
  content.Add("Families", "Shelf/$cake: {each: {cake: Cakes/*}, from: Cakes/$cake}");
  content.Add("Burnt", "scale: [");
  // A file that only holds entries or families is no content under its own name, and neither is a
  // child inside a template. Pie is asked for twice because the second answer must match the
  // first.
  const std::pair<std::string, bool> cases[] = {{"Pie", true},        {"Pie", true},        {"Cakes", false},
                                                {"Cakes/Tart", true}, {"Cakes/Pie", false}, {"Shelf/Tart", true},
                                                {"Shelf/Pie", false}, {"Families", false},  {"Pie/Crust", false}};
  for (const auto& [name, exists] : cases) EXPECT_EQ(Content::Exists(name), exists) << name;
  // Asked twice on purpose: a file that cannot be parsed must throw the second time too, not turn
  // into a plain no.
  EXPECT_THAT([] { Content::Exists("Burnt"); }, ThrowsMessage<DataError>(StartsWith("Burnt.yaml:1: ")));
  EXPECT_THAT([] { Content::Exists("Burnt"); }, Throws<DataError>());

  // Having been asked about first must not leave the template cut short: its scale and its child
  // both have to be there.
  const auto pie = Instantiate("Pie");
  EXPECT_EQ(pie->LocalScale().x, 4);
  EXPECT_TRUE(pie->Find("Crust"));
  EXPECT_EQ(Instantiate("Shelf/Tart")->LocalScale().x, 2);
  // Listing names differs from asking whether they exist: Burnt is listed although its text is
  // broken.
  for (const std::string name : {"Burnt", "Cakes/Tart", "Pie", "Shelf/Tart"}) {
    EXPECT_THAT(content.Names(name), ElementsAre(name));
  }
}

TEST(ContentLibrary, ReadsAheadWhatADocumentNamesInTurnAndNothingElse) {
  const support::TempFolder folder;
  // The scene leads to Shops/Corner, which leads to Shelf/Bun, which a family builds from Recipes.
  // The sign is mere text that happens to match the name of a broken file.
  const std::pair<std::string, std::string> files[] = {
      {"Scenes/First", "{children: {Shop: {from: Shops/Corner}}, Bakery: {recipe: Recipes/Tart, sign: Burnt}}"},
      {"Shops/Corner", "{Bakery: {recipe: Shelf/Bun}}"},
      {"Recipes", "entries: {Tart: {flour: 2}, Bun: {flour: 1}}"},
      {"Families", "Shelf/$r: {each: {r: Recipes/*}, from: Recipes/$r, sugar: 1}"},
      {"Burnt", "scale: ["},
      {"Unnamed", "{flour: 3}"},
  };
  for (const auto& [name, yaml] : files) {
    std::filesystem::create_directories((folder / name).parent_path());
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the library looks at it.
    std::ofstream(folder / (name + ".yaml")) << yaml;
  }
  ContentLibrary library({folder.Path()});
  EXPECT_NO_THROW(library.ReadAhead("Scenes/First"));

  // With the files gone, both values below can only come from what was read ahead.
  for (const auto& [name, yaml] : files) std::filesystem::remove(folder / (name + ".yaml"));
  EXPECT_EQ(library.Get("Shelf/Bun").At("sugar").Int(), 1);
  EXPECT_EQ(library.Get("Recipes/Tart").At("flour").Int(), 2);
  EXPECT_THROW(library.Get("Burnt"), DataError);
  EXPECT_THROW(library.Get("Unnamed"), DataError);  // Never named, so never read.
}

TEST(ContentLibrary, LearnsWhatTheFilesThatMatchHoldSoThatAskingReadsNothing) {
  const support::TempFolder folder;
  std::filesystem::create_directories(folder / "Levels");
  std::ofstream(folder / "Levels/Park.yaml") << "{scale: 2}";
  std::ofstream(folder / "Levels/Bits.yaml") << "entries: {Swing: {scale: 1}}";
  std::ofstream(folder / "Levels/Burnt.yaml") << "scale: [";
  std::ofstream(folder / "Shop.yaml") << "{scale: 3}";
  ContentLibrary library({folder.Path()});
  // A broken file among the matches does not make this throw. Its error comes when that name is
  // asked for.
  EXPECT_NO_THROW(library.LearnWhatFilesHold("Levels/*"));

  for (const char* name : {"Levels/Park", "Levels/Bits", "Levels/Burnt", "Shop"}) {
    std::filesystem::remove(folder / (std::string(name) + ".yaml"));
  }
  // These files no longer exist on disk, so the answers must have been kept. Bits holds only
  // entries, so its entry exists while the file's own name does not.
  EXPECT_TRUE(library.Exists("Levels/Park"));
  EXPECT_TRUE(library.Exists("Levels/Bits/Swing"));
  EXPECT_FALSE(library.Exists("Levels/Bits"));
  EXPECT_THROW(library.Exists("Levels/Burnt"), DataError);  // Told each time it is asked.
  EXPECT_THROW(library.Exists("Shop"), DataError);          // Not learnt, so read now.
}

TEST_F(ContentFormat, OperationsAreBoundByNameInContentAndInCode) {
  // The short form acts on the bakery's own object, while the long form names another one with on.
  const auto shop = Spawn(R"(
    Bakery:
      onOpen: [Bakery.Bake(Cherry), {call: Bakery.Close, on: Rival}, {call: Object.SetActive(false), on: Rival}]
      rival: Rival
    children: {Rival: {Bakery: }, Button: })");
  const auto bakery = shop->GetComponent<Bakery>();
  bakery->onOpen.Add<&Bakery::Bake>(bakery.Get(), Flavour::Plain);
  EXPECT_THAT(bakery->onOpen.Names(), ElementsAre("Bakery.Bake", "Bakery.Close", "Object.SetActive", "Bakery.Bake"));
  // Calls run in list order, those from content before the one added in code, so the bakery's
  // record reads Cherry and then Plain.
  bakery->onOpen.Invoke(*shop->Find("Button"));
  EXPECT_EQ(bakery->done, "Cherry Plain ");
  EXPECT_EQ(bakery->rival->done, "closed ");
  EXPECT_FALSE(bakery->rival->Object().IsActive());
  // Takes off only what code added, so three of the four calls remain.
  bakery->onOpen.RemoveAdded();
  EXPECT_THAT(bakery->onOpen.Names(), SizeIs(3));
}

TEST_F(ContentFormat, AMistakeGivesOneErrorWithFileLineAndCauseAndLeavesNothingBehind) {
  // A parameter with no default has to be given a value by whoever starts from this template.
  content.Add("Sized", "{params: {size: }, scale: $size}");
  const std::pair<std::string, std::string> cases[] = {
      {"Bakery: {sgin: A}", "Bakery has no field 'sgin' (did you mean 'sign'?)"},
      {"Bakery: {heat: hot}", "expected a number, found 'hot'"},
      {"Bakery: {heat: nan}", "expected a number"},
      {"Bakery: {heat: =1 / 0}", "cannot work out"},
      {"Bakery: {paint: mauvish}", "unknown colour"},
      {"Bakery: {orders: [Chery]}", "'Chery' is no Flavour"},
      {"Bakery: {orders: [{count: 1}]}", "Order needs 'flavour'"},
      {"Bakery: {rival: Nobody}", "there is no object 'Nobody'"},
      {"Bakery: {rival: {at: 0}}", "has no Bakery"},
      {"Bakery: {recipe: Layers}", "'Layers' is no Recipe"},
      {"Bakery: {cake: Nothing}", "there is no content 'Nothing'"},
      {"Bakery: {cake: {Oven: }}", "unknown component 'Oven'"},
      {"Bakery: {onOpen: Bakery.Burn}", "Bakery has no operation 'Burn'"},
      {"Bakery: {onOpen: Bakery.Bake}", "needs an argument"},
      {"Bakery: {onOpen: Bakery.Bake(Lime)}", "'Lime' is no Flavour"},
      {"at: [1, 2]", "expected a list of 3 numbers"},
      {"layer: Sky", "unknown layer"},
      {"tag: Sky", "unknown tag"},
      {"yaw: $turn", "unknown parameter 'turn'"},
      {"from: Spawned", "starts from itself"},
      {"from: Sized", "the parameter 'size' needs a value"},
      {"children: {A: {from: Sized, with: {sise: 1}}}", "unknown parameter 'sise'"},
      {"children: {Hand/Cup: }", "there is no object 'Hand'"},
      {"active: false", "'active' is given twice"},
      {"at: &a [*a]", "aliases are not supported"},
      {"at: [1, 2}", "illegal flow end"},
      {"at: " + std::string(200, '['), "nested too deeply"},
  };
  for (const auto& [line, cause] : cases) {
    EXPECT_THAT([&] { Spawn("active: true\n" + line); },
                ThrowsMessage<DataError>(AllOf(StartsWith("Spawned.yaml:2: "), HasSubstr(cause))))
        << line;
  }
  // None of the failed spawns may leave a half-built object in the scene.
  EXPECT_EQ(SceneManager::ActiveScene().ChildCount(), 0);
}

TEST_F(ContentFormat, CheckingFindsEachProblemOnceWhereItWasWritten) {
  content.Add("Try/Base", "Bakery:\n  heat: hot");
  content.Add("Try/Derived", "from: Try/Base");
  content.Add("Try/Garbled", "a: [");
  content.Add("Try/Recipe", "asset: Recipe\n\neggs: 1.5");
  std::vector<std::string> places;
  for (const DataError& problem : Content::Check()) places.push_back(fmt::format("{}:{}", problem.file, problem.line));
  EXPECT_THAT(places, ElementsAre("Try/Base.yaml:2", "Try/Garbled.yaml:1", "Try/Recipe.yaml:3"));
}

}  // namespace
}  // namespace engine
