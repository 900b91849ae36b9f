/*
 * Runs the reward chest from result to multiplier bar. SetReward decides which rewards are
 * offered, counts them in maxCountComplete and starts Anim; the "open" animation's event then
 * throws out the rewards that are active. Each tap runs a Collect method, which pays its reward
 * and reports to UpdateCountGet, at once or after its own wait. When the reports match the count,
 * the bar is shown. OnHide puts the chest back for the next fly-in.
 */
#include "game/story/Chest.h"

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/TweenSequence.h"
#include "engine/platform/Keyboard.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiText.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/GameManager.h"
#include "game/core/StaticField.h"
#include "game/core/UIManager.h"
#include "game/core/AudioManager.h"
#include "game/home/UnlockItemPanel.h"
#include "game/story/BoxKey.h"
#include "game/story/ChapterPanel.h"
#include "game/story/MuitipleCoin.h"
#include "game/story/Reward.h"
#include "game/story/RewardController.h"
#include "game/story/RewardUnlockManager.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/StoryLevelPanel.h"

namespace glimmora {
namespace {

void PlaySound(const std::string& clip) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(clip);
}

const SO_DataSound& Sounds() { return StaticField::so_DataSound(); }

RectTransform* RectOf(Node* node) { return node ? node->GetComponent<RectTransform>() : nullptr; }

}  // namespace

int Chest::GemReward(int starWin) { return starWin >= 0 && starWin <= 3 ? kGemByStars[starWin] : 0; }

void Chest::OnCreate() {
  if (RectTransform* rect = RectOf(&GetNode())) posDefault = {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
  if (RectTransform* goal = RectOf(tranPosGoal)) posGoal = {goal->anchoredPosition.x, goal->anchoredPosition.y, 0};
  if (skeleton) skeleton->state.events.Subscribe(*this, [this](const AnimationEvent& event) { OnAnimationEvent(event); });
  if (reward_gem) reward_gem->onclick = [this] { CollectGem(); };
  if (reward_key) reward_key->onclick = [this] { CollectKey(); };
  if (reward_item) reward_item->onclick = [this] { CollectItem(); };
}

void Chest::Show(Reward* reward, Node* holder, bool shown) {
  if (reward) reward->GetNode().SetActive(shown);
  if (holder) holder->SetActive(shown);
}

// ChapterPanel::levelChapter and StoryLevelPanel::levelStory must already name the level played.
// On a level whose key and piece are untaken, 3 stars offer 300 gems, the key and the piece, so
// maxCountComplete is 3; 1 star offers 100 gems alone, so it is 1.
void Chest::SetReward(int starWin) {
  // The duel has just read this asset; should it be gone, the chest still pays its gems and key.
  const std::string path = StoryLevelManager::LevelAssetPath();
  if (auto level = AssetLoader::Main().LoadRecord<SO_DataLevel>(path)) {
    dataLevel = std::move(*level);
  } else {
    Log::Error("No level asset at " + path + ": the chest offers no piece");
    dataLevel = {};
  }
  RewardUnlockManager* records = RewardUnlockManager::Instance();
  // Points into the live record, so the flags set when a reward is collected are the ones SaveData
  // stores.
  curDataReward = records ? &records->LoadDataRewardLevelById(ChapterPanel::levelChapter, StoryLevelPanel::levelStory)
                          : nullptr;
  maxCountComplete = 0;
  countCompleteGet = 0;

  amountGemReward = GemReward(starWin);
  if (textGem) textGem->text = std::to_string(amountGemReward);
  ++maxCountComplete;
  if (mutipleCoin) mutipleCoin->defaultCoin = amountGemReward;

  // Without a record entry the key counts as taken, because there would be nowhere to mark it as
  // given. The piece follows the same rule below.
  const bool keyTaken = !curDataReward || curDataReward->isGetKey;
  const bool showKey = !keyTaken && starWin > 1;
  Show(reward_key, posReward_key, showKey);
  if (showKey) ++maxCountComplete;

  const Sprite* picture = dataLevel.dataItemUnlock.GetSprite();
  if (itemUnlock) itemUnlock->sprite = picture;
  // A level without a piece to give has no item reward (one error line above tells why).
  const bool itemTaken = !curDataReward || curDataReward->isGetItem || dataLevel.dataItemUnlock.ListItemsUnlock.empty();
  bool showItem = false;
  if (!itemTaken) {
    // Two stars bring the piece on a draw of 50 or more, three bring it without a draw. The draw
    // itself is not recorded, so a level whose piece is still untaken draws again on the next
    // two-star result.
    const bool chance = starWin == 2 && Random::Range(0, 100) >= 50;
    showItem = chance || starWin == 3;
  }
  Show(reward_item, posReward_item, showItem);
  if (showItem) ++maxCountComplete;
  Anim();
}

void Chest::Anim() {
  if (!skeleton || !lightUnder) return;
  RectTransform* rect = RectOf(&GetNode());
  Node& node = GetNode();
  UiImage* light = lightUnder;
  // A fly-in still running is stopped first, or two sequences would drive the same position and
  // scale.
  flyIn.Kill();
  flyIn = Sequence(node);
  flyIn
      .Then(TweenValue<float>(
          light->GetNode(), [light] { return light->color.a; }, [light](float a) { light->color.a = a; }, 1.0f, 0.25f))
      .Then(DoScale(skeleton->GetNode(), {1, 1, 1}, 0.5f).OnComplete([] { PlaySound(Sounds().SFX_Fly); }))
      .Then(TweenValue<Vec2>(
                node, [rect] { return rect->anchoredPosition; },
                [rect](Vec2 p) { rect->anchoredPosition = p; }, Vec2{posDefault.x, posGoal.y}, 0.5f)
                .SetDelay(0.25f)
                .SetEase(Ease::InCubic))
      .Then(DoScale(node, {1, 1, 1}, 0.15f))
      .OnComplete([this] {
        PlaySound(Sounds().SFX_Shake);
        // Starting this animation is what leads to the "fly" event, so the rewards stay in until
        // the fly-in has ended.
        skeleton->state.SetAnimation(0, "open", false);
      });
}

void Chest::OnFrame() {
  if (Keyboard::PressedThisFrame("H")) Anim();
}

void Chest::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name != OpenChestEventName) return;
  // SetReward left the rewards not offered inactive, so they are skipped here.
  for (Reward* reward : {reward_gem, reward_key, reward_item}) {
    if (reward && reward->GetNode().ActiveSelf()) reward->StartMove();
  }
  if (effectChest) effectChest->Restart();
  PlaySound(Sounds().SFX_OpenChest);
  if (AudioManager* audio = AudioManager::Instance()) audio->Vibrate();
}

void Chest::CollectGem() {
  // The button is turned off first in each Collect method, so a second tap cannot pay or count the
  // same reward twice.
  reward_gem->ActiveButtonGet(false);
  GameManager* game = GameManager::Instance();
  if (!game) return;
  game->AnimGemClaim(reward_gem->GetNode().WorldPosition(), amountGemReward);
  // The gems are claimed now but counted in 2 seconds later, which holds the multiplier bar back
  // while they fly, even when they are the last reward.
  game->DelayTime(kGemCountDelay, [this] { UpdateCountGet(); });
}

void Chest::CollectKey() {
  reward_key->ActiveButtonGet(false);
  RewardController* controller = RewardController::Instance();
  BoxKey* box = controller ? controller->boxKey : nullptr;
  // Shared by both routes: the end of the flight passes the copy, the direct route passes null.
  // SaveData has to follow UpdateNewKey and the flag, since its flush is what writes out the new
  // key count along with the record. The copy is destroyed last because the sequence running this
  // is bound to it.
  auto arrive = [this, box](Node* copy) {
    PlaySound(Sounds().SFX_KEY);
    if (box) box->UpdateNewKey();
    if (curDataReward) curDataReward->isGetKey = true;
    if (RewardUnlockManager* records = RewardUnlockManager::Instance()) records->SaveData();
    UpdateCountGet();
    if (copy) copy->Destroy();
  };
  if (!keyTemplate || !box) {
    Log::Error("No flying key or key box: the key goes straight into the box");
    arrive(nullptr);
    return;
  }
  Node& parent = reward_key->GetNode();
  Node& copy = keyTemplate->Instantiate(parent);
  if (RectTransform* rect = copy.GetComponent<RectTransform>()) rect->ApplyLayout();
  // Set in world space, so the copy starts exactly on the reward whatever offset its template has.
  copy.SetWorldPosition(parent.WorldPosition());
  copy.SetWorldRotation({});
  copy.SetAsLastSibling();
  const float unit = WorldUnit();
  const Vec3 start = parent.WorldPosition();
  const Vec3 scale = copy.localScale;
  // y grows down: the step goes right and down.
  Sequence(copy)
      .Then(DoScale(copy, scale * 1.3f, 0.25f))
      .Then(DoMove(copy, start + Vec3{0.35f * unit, 0.35f * unit, 0}, 0.25f))
      .Join(DoScale(copy, {0.5f, 0.5f, 1}, 0.25f))
      .Then(DoMove(copy, box->GetGoalPosKey(), 0.5f))
      .OnComplete([arrive, &copy] { arrive(&copy); });
}

void Chest::CollectItem() {
  reward_item->ActiveButtonGet(false);
  const Sprite* picture = itemUnlock ? itemUnlock->sprite : nullptr;
  UIManager* ui = UIManager::Instance();
  if (UnlockItemPanel* showcase = ui ? ui->UnlockItemPanel() : nullptr) {
    // The showcase reports the piece through its callback, so the count can wait for it. The
    // record and the unlock below do not wait.
    showcase->Show(picture, [this] { UpdateCountGet(); });
  } else {
    UpdateCountGet();
  }
  if (curDataReward) curDataReward->isGetItem = true;
  if (RewardUnlockManager* records = RewardUnlockManager::Instance()) records->SaveData();
  if (UnlockItemManager* unlocks = UnlockItemManager::Instance()) unlocks->UnlockNewItem(dataLevel.dataItemUnlock);
}

void Chest::UpdateCountGet() {
  ++countCompleteGet;
  // Tested for equality, so the bar is asked for once, by the last reward: with gems and a key
  // offered, the second report does it.
  if (countCompleteGet != maxCountComplete || !mutipleCoin) return;
  if (GameManager* game = GameManager::Instance()) {
    // Captures the bar alone, so the delayed call does not reach back into the chest.
    game->DelayTime(kMultiplierDelay, [bar = mutipleCoin] { bar->GetNode().SetActive(true); });
  }
}

void Chest::OnHide() {
  // Stopped before the reset, or the sequence would go on moving what is put back below.
  flyIn.Kill();
  if (RectTransform* rect = RectOf(&GetNode())) rect->anchoredPosition = {posDefault.x, posDefault.y};
  if (skeleton) {
    // Anim tweens from the current values, so the skeleton must be back at zero scale, and the
    // light at zero alpha, for the next fly-in to show them growing and fading in.
    skeleton->GetNode().localScale = {0, 0, 1};
    skeleton->state.ClearTracks();
    skeleton->skeleton.SetToSetupPose();
  }
  if (lightUnder) lightUnder->color.a = 0;
  for (Reward* reward : {reward_gem, reward_key, reward_item}) {
    if (reward) reward->ReverseAnim();
  }
}

}  // namespace glimmora
