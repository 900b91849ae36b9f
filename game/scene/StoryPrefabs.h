#pragma once
// The story's object templates: each chapter's level map ("Prefabs/ChapterLevel/Chapter<c>",
// built from the authored level points of the same path) and each level's dialogue scene
// ("Prefabs/Story/Chapter<c>/<c>_<l>", built from its authored scene file). A template is
// registered only when its file is there, so a missing one is reported where it is opened.
namespace glimmora {

void RegisterStoryPrefabs();

}  // namespace glimmora
