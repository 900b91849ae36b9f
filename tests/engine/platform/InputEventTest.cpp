/*
 * Checks that a queue keeps its slots and their text buffers across Clear, while nothing of an old
 * event shows in a slot that is used again.
 */
#include "engine/platform/InputEvent.h"

#include <gtest/gtest.h>

namespace glimmora {

TEST(InputQueue, ReusesItsSlotsAndResetsThem) {
  InputQueue queue;
  InputEvent& key = queue.Add(InputEventType::KeyDown);
  key.key = "Backspace";
  key.modifiers = kModCtrl;
  key.repeat = true;
  // A long text needs a heap buffer, whose address can then tell whether the slot kept its string.
  queue.Add(InputEventType::TextInput).text = "a text longer than any small-string buffer";
  const InputEvent* firstSlot = &queue[0];
  const char* textStorage = queue[1].text.data();
  queue.Clear();
  EXPECT_TRUE(queue.Empty());

  queue.Add(InputEventType::PointerDown);
  InputEvent& text = queue.Add(InputEventType::TextInput);
  EXPECT_EQ(&queue[0], firstSlot);
  EXPECT_EQ(queue[0].type, InputEventType::PointerDown);
  EXPECT_TRUE(queue[0].key.empty());
  EXPECT_EQ(queue[0].modifiers, 0);
  EXPECT_FALSE(queue[0].repeat);
  EXPECT_TRUE(text.text.empty());
  text.text = "shorter, same storage";
  EXPECT_EQ(text.text.data(), textStorage);

  // Takes off the TextInput, which leaves the PointerDown as the only event.
  queue.DropLast();
  ASSERT_EQ(queue.Size(), 1u);
  int visited = 0;
  for (const InputEvent& event : queue) visited += event.type == InputEventType::PointerDown;
  EXPECT_EQ(visited, 1);
}

}  // namespace glimmora
