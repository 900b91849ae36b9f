/*
 * Pins down when component hooks run as nodes are created, shown, hidden, moved and destroyed, and
 * how nodes are looked up and placed. Most tests attach components that write to a journal, change
 * the tree, step whole frames through the driver, and compare the journal's exact order. Create,
 * show and hide take effect during the call that causes them, while destruction finishes at the
 * end of a frame. The last test covers the exception: inside a BuildScope, create and show hooks
 * wait for the outermost scope to close.
 */
#include "engine/core/Node.h"

#include <gtest/gtest.h>

#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"

namespace glimmora {
namespace {

// Records every hook it receives as "<node>:<hook>" in a shared journal.
struct Recorder : Component {
  // Holds a reference, so the journal must outlive the component, whose last entry comes from
  // OnDestroy.
  explicit Recorder(std::vector<std::string>& journal) : journal(journal) {}
  void OnCreate() override { Note("create"); }
  void OnShow() override { Note("show"); }
  void OnHide() override { Note("hide"); }
  void OnFrame() override { Note("frame"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* hook) { journal.push_back(GetNode().Name() + ":" + hook); }
  std::vector<std::string>& journal;
};

// Empty types that differ only by type, which is what the component lookups search by.
struct Marker : Component {};
struct OtherMarker : Component {};

class NodeTreeTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // first: the tree's teardown still writes to it
  Tree tree;
  FrameHost host{tree};
  FixedStepDriver driver{host};
};

TEST_F(NodeTreeTest, HooksFollowVisibilityThroughAncestors) {
  Node& panel = tree.CreateNode("panel");
  Node& button = panel.CreateChild("button");
  button.AddComponent<Recorder>(journal);
  EXPECT_EQ(journal, (std::vector<std::string>{"button:create", "button:show"}));

  journal.clear();
  // Hiding an ancestor sends the button one hide, though its own active flag stays true. Its flag
  // can then flip both ways under the hidden panel without any hook.
  panel.SetActive(false);
  EXPECT_FALSE(button.Visible());
  EXPECT_TRUE(button.ActiveSelf());
  button.SetActive(false);  // already invisible: no second hide
  button.SetActive(true);
  driver.Frames(1);  // hidden components get no frame hook
  panel.SetActive(true);
  driver.Frames(1);
  // Two frames were driven but only one is recorded, since the first ran while the panel was
  // hidden.
  EXPECT_EQ(journal, (std::vector<std::string>{"button:hide", "button:show", "button:frame"}));
}

TEST_F(NodeTreeTest, ComponentAddedUnderHiddenParentIsCreatedButNotShown) {
  Node& panel = tree.CreateNode("panel");
  panel.SetActive(false);
  Node& item = panel.CreateChild("item");
  item.AddComponent<Recorder>(journal);
  EXPECT_EQ(journal, std::vector<std::string>{"item:create"});
}

TEST_F(NodeTreeTest, DestroyHidesAtOnceAndFreesAtEndOfFrame) {
  Node& panel = tree.CreateNode("panel");
  Node& child = panel.CreateChild("child");
  panel.AddComponent<Recorder>(journal);
  child.AddComponent<Recorder>(journal);
  // Ids are copied now because the node references dangle once the frame has freed the nodes.
  const NodeId panelId = panel.Id(), childId = child.Id();
  journal.clear();

  panel.Destroy();
  EXPECT_EQ(journal, (std::vector<std::string>{"panel:hide", "child:hide"}));
  EXPECT_EQ(tree.Resolve(childId), &child);  // still there until the frame ends
  // Lookup by name drops the dying node at once, while lookup by id still works until the frame
  // ends.
  EXPECT_EQ(tree.Root().FindChild("panel"), nullptr);

  driver.Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"panel:hide", "child:hide", "panel:destroy", "child:destroy"}));
  EXPECT_EQ(tree.Resolve(panelId), nullptr);
  EXPECT_EQ(tree.Resolve(childId), nullptr);

  // A new node may reuse the slot, but never the generation: old ids stay dead.
  Node& again = tree.CreateNode("again");
  EXPECT_EQ(tree.Resolve(panelId), nullptr);
  EXPECT_EQ(tree.Resolve(again.Id()), &again);
}

// A component whose hooks change the tree while the tree is telling it things.
struct Meddler : Component {
  std::function<void(Meddler&)> onShow, onFrame, onHide, onDestroy;
  int frames = 0;
  void OnShow() override {
    if (onShow) onShow(*this);
  }
  void OnFrame() override {
    // Counted before the callback, so a callback sees 1 on its first frame.
    ++frames;
    if (onFrame) onFrame(*this);
  }
  void OnHide() override {
    if (onHide) onHide(*this);
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
};

TEST_F(NodeTreeTest, HooksMayShowHideCreateAndDestroyNodes) {
  Node& a = tree.CreateNode("a");
  Node& b = tree.CreateNode("b");
  b.AddComponent<Recorder>(journal);
  Meddler& m = a.AddComponent<Meddler>();
  Node* spawned = nullptr;
  m.onFrame = [&](Meddler& self) {
    if (self.frames == 1) {
      spawned = &self.GetNode().CreateChild("spawned");
      spawned->AddComponent<Recorder>(journal);
      // Destroys a sibling while frame hooks are being handed out. The journal expected below has
      // no b:frame, so b loses its hook for this very frame.
      b.Destroy();
    }
  };
  m.onHide = [&](Meddler& self) { self.GetNode().CreateChild("made-in-hide"); };
  journal.clear();

  driver.Frames(1);
  // b was hidden at once; the spawned node is shown but gets no frame hook in its first frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"spawned:create", "spawned:show", "b:hide", "b:destroy"}));

  journal.clear();
  driver.Frames(1);
  EXPECT_EQ(journal, std::vector<std::string>{"spawned:frame"});

  // A hook that hides its own node while being shown leaves everything consistent.
  Node& c = tree.CreateNode("c");
  Node& cChild = c.CreateChild("cChild");
  cChild.AddComponent<Recorder>(journal);
  c.SetActive(false);
  Meddler& shy = c.AddComponent<Meddler>();
  // Runs in the middle of showing c, so the tree must notice the change before it goes on to
  // cChild.
  shy.onShow = [](Meddler& self) { self.GetNode().SetActive(false); };
  journal.clear();
  c.SetActive(true);
  EXPECT_FALSE(c.Visible());
  EXPECT_FALSE(shy.Visible());
  EXPECT_TRUE(journal.empty());  // the child was never shown

  a.Destroy();  // its OnHide creates a child of a dying node: freed along with it
  driver.Frames(1);
  EXPECT_EQ(tree.Root().FindChild("a"), nullptr);
}

TEST_F(NodeTreeTest, DestroyDuringOnDestroyAndDoubleDestroyAreSafe) {
  Node& a = tree.CreateNode("a");
  Node& b = tree.CreateNode("b");
  b.AddComponent<Recorder>(journal);
  // Queues b while the tree is already freeing a. The single frame below must free both, leaving
  // no node for a later frame.
  a.AddComponent<Meddler>().onDestroy = [&](Meddler&) { b.Destroy(); };
  a.Destroy();
  a.Destroy();
  driver.Frames(1);
  EXPECT_EQ(tree.NodeCount(), 1u);  // only the root is left
  EXPECT_EQ(journal.back(), "b:destroy");
}

TEST_F(NodeTreeTest, LookupsFollowHierarchyOrder) {
  Node& home = tree.CreateNode("home");
  Node& first = home.CreateChild("first");
  Node& hidden = home.CreateChild("hidden");
  Node& deep = hidden.CreateChild("deep");
  Node& last = home.CreateChild("last");
  hidden.SetActive(false);
  Marker& m1 = first.AddComponent<Marker>();
  Marker& m2 = deep.AddComponent<Marker>();
  Marker& m3 = last.AddComponent<Marker>();
  last.AddComponent<OtherMarker>();

  // Results come depth first, in sibling order, so m2 inside "hidden" falls between m1 and m3.
  // Without the true argument, components on invisible nodes are skipped, even when the search
  // starts at the hidden node itself.
  EXPECT_EQ(home.FindComponentInChildren<Marker>(), &m1);
  EXPECT_EQ(hidden.FindComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(hidden.FindComponentInChildren<Marker>(true), &m2);
  EXPECT_EQ(home.FindComponentsInChildren<Marker>(), (std::vector<Marker*>{&m1, &m3}));
  EXPECT_EQ(home.FindComponentsInChildren<Marker>(true), (std::vector<Marker*>{&m1, &m2, &m3}));
  EXPECT_EQ(tree.FindComponents<OtherMarker>().size(), 1u);

  // The path is relative to the node asked, and inactive nodes are still found by it.
  EXPECT_EQ(home.FindChild("hidden/deep"), &deep);
  EXPECT_EQ(home.FindChild("nope"), nullptr);
  EXPECT_EQ(last.Path(), "Root/home/last");

  EXPECT_EQ(last.SiblingIndex(), 2);
  // The order goes from first, hidden, last to last, first, hidden, then to last, hidden, first.
  // Index 99 is past the end and is clamped to 2, giving last, first, hidden again.
  last.SetAsFirstSibling();
  EXPECT_EQ(home.Child(0), &last);
  first.SetAsLastSibling();
  EXPECT_EQ(home.Child(2), &first);
  hidden.SetSiblingIndex(99);
  EXPECT_EQ(hidden.SiblingIndex(), 2);
}

TEST_F(NodeTreeTest, ReparentingMovesVisibilityAndRefusesCycles) {
  Node& shown = tree.CreateNode("shown");
  Node& hiddenPanel = tree.CreateNode("hiddenPanel");
  hiddenPanel.SetActive(false);
  Node& item = shown.CreateChild("item");
  item.AddComponent<Recorder>(journal);
  journal.clear();

  // The item's own flag never changes. Visibility follows the new parent, and the hooks run within
  // the call, with no frame needed.
  item.SetParent(hiddenPanel);
  EXPECT_EQ(journal, std::vector<std::string>{"item:hide"});
  item.SetParent(shown, 0);
  EXPECT_EQ(journal.back(), "item:show");

  shown.SetParent(item);  // would put a node inside itself
  EXPECT_EQ(shown.Parent(), &tree.Root());
}

TEST_F(NodeTreeTest, WorldPlacementComposesParents) {
  Node& parent = tree.CreateNode("parent");
  parent.localPosition = {100, 50, 0};
  parent.localScale = {2, 2, 1};
  Node& child = parent.CreateChild("child");
  child.localPosition = {10, 0, 0};
  // The parent's scale applies before its position: 100 + 2 * 10 = 120.
  EXPECT_NEAR(child.WorldPosition().x, 120, 1e-4);

  child.SetWorldPosition({0, 0, 0});
  // The setter inverts that: (0 - 100) / 2 = -50 and (0 - 50) / 2 = -25.
  EXPECT_NEAR(child.localPosition.x, -50, 1e-4);
  EXPECT_NEAR(child.localPosition.y, -25, 1e-4);

  parent.localRotation = {0, 180, 0};  // a turn about the vertical axis mirrors
  // Local x of 1 is scaled to 2, turned to -2, then moved by 100, giving 98.
  EXPECT_NEAR(parent.WorldMatrix().TransformPoint({1, 0, 0}).x, 100 - 2, 1e-4);
  child.SetWorldRotation({0, 180, 30});
  // The parent's half turn is taken out of the world rotation, leaving the 30 degrees about z. The
  // comparison is exact, so rounding residue would fail it.
  EXPECT_EQ(child.localRotation, (Vec3{0, 0, 30}));
}

}  // namespace
}  // namespace glimmora

namespace glimmora {
namespace {

struct Configured : Component {
  int value = 0;
  // Must be set before OnCreate runs, as both hooks use it unchecked. Outside a BuildScope,
  // AddComponent on a node runs OnCreate before returning, too early for the caller to set it.
  std::vector<int>* seen = nullptr;
  void OnCreate() override { seen->push_back(value); }
  void OnShow() override { seen->push_back(-value); }
};

TEST(BuildScope, HooksWaitUntilTheWholeBuildIsDone) {
  std::vector<int> seen;
  Tree tree;
  {
    Tree::BuildScope building(tree);
    Node& panel = tree.CreateNode("panel");
    Configured& a = panel.AddComponent<Configured>();
    a.seen = &seen;
    a.value = 1;
    {
      Tree::BuildScope nested(tree);
      Configured& b = panel.CreateChild("child").AddComponent<Configured>();
      b.seen = &seen;
      b.value = 2;
    }
    EXPECT_TRUE(seen.empty());  // the inner scope closing does not finish the build
    Node& dropped = tree.CreateNode("dropped");
    // Its value stays 0, so a hook that ran by mistake would leave a 0 in the list.
    dropped.AddComponent<Configured>().seen = &seen;
    dropped.Destroy();  // never created: gets neither OnCreate nor OnDestroy
  }
  // Positive entries are creates and negative ones shows: the whole build is created, parent
  // first, before any part of it is shown.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, -1, -2}));
}

}  // namespace
}  // namespace glimmora
