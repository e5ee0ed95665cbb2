#pragma once

#include <memory>
#include <vector>

#include "data/DataCenter.h"
#include "data/TemplateTables.h"

namespace Nuvero::Game {

// Whether a monster or NPC template has its frames and sequences already, so that
// CompleteTemplateFrames has nothing to do (asked before its table lookups).
template <typename Template>
bool HasTemplateFrames(const Template& templ) {
  return !templ.frames.empty() && !templ.animSequences.empty();
}

// Whether CompleteTemplateFrames would change nothing: the template has its frames, or a completion
// already ran on it at the tables' current generation (and left it its sequences). A template that
// nothing completes stays without frames, and runs its completion once per change of the tables
// instead of once per look at it.
template <typename Template>
bool IsTemplateComplete(const Template& templ) {
  return HasTemplateFrames(templ) ||
         (templ.completedAt == TemplateTables::Generation() && !templ.animSequences.empty());
}

// Completes a monster or NPC template that has no body sprite: from the body tables by its
// indexData, else from another template of the same table with the same indexData, and at
// least ten one-frame sequences so that every pose has something to show.
template <typename Template>
void CompleteTemplateFrames(const std::shared_ptr<Template>& templ,
                            const std::vector<std::shared_ptr<Template>>& others) {
  if (!templ || IsTemplateComplete(*templ)) return;
  DataCenter& data = DataCenter::GetInstance();
  const int16_t body = templ->indexData;
  if (auto frames = data.bodyFramesTable.find(body);
      templ->frames.empty() && frames != data.bodyFramesTable.end() && !frames->second.empty()) {
    templ->frames = frames->second;
  }
  if (auto sequences = data.bodySequencesTable.find(body); templ->animSequences.empty() &&
                                                           sequences != data.bodySequencesTable.end() &&
                                                           !sequences->second.empty()) {
    templ->animSequences = sequences->second;
  }
  if (auto size = data.bodySizesTable.find(body);
      size != data.bodySizesTable.end() && size->second.size() >= 2) {
    if (templ->width < 1) templ->width = size->second[0];
    if (templ->height < 1) templ->height = size->second[1];
  }
  if (templ->frames.empty()) {
    for (const auto& other : others) {
      if (!other || other == templ || other->indexData != body || other->frames.empty()) continue;
      templ->frames = other->frames;
      templ->animSequences = other->animSequences;
      if (templ->width < 1) templ->width = other->width;
      if (templ->height < 1) templ->height = other->height;
      break;
    }
  }
  if (templ->animSequences.empty()) templ->animSequences.assign(10, std::vector<uint8_t>{0});
  templ->completedAt = TemplateTables::Generation();
}

}  // namespace Nuvero::Game
