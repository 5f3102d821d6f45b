/*
 * Writes the moves of each lesson's pages as JSON, one file per lesson. movesOf walks the
 * activities in order, pageJson describes each page with its trials, and movesJson and placeJson
 * turn the single steps into objects.
 */
#include <nlohmann/json.hpp>

#include "output/Activity.h"
#include "output/Volume.h"

namespace volume {
namespace {

using nlohmann::json;

// A point becomes an array such as [120, 80]; a child is given by its path as a string.
json placeJson(const Place& place) {
    if (const auto* point = std::get_if<Point>(&place)) return {point->x, point->y};
    return std::get<std::string>(place);
}

json movesJson(const Moves& moves) {
    // Made an array at once, so that no moves give [] and not null.
    json list = json::array();
    for (const Move& move : moves) {
        // The missing ends tell the kind of move: no start is a wait, a start without an end is a
        // click, and both make a drag.
        if (!move.from) {
            list.push_back({{"wait", move.milliseconds}});
        } else if (!move.to) {
            list.push_back({{"click", placeJson(*move.from)}});
        } else {
            list.push_back({{"drag", placeJson(*move.from)}, {"to", placeJson(*move.to)}});
        }
    }
    return list;
}

json pageJson(const Activity& activity) {
    const std::map<Trial::Outcome, const char*> words{
        {Trial::Outcome::Cheer, "cheer"}, {Trial::Outcome::Fail, "fail"}, {Trial::Outcome::Play, "play"}};
    const Page& page = activity.page;
    json object{{"page", activity.movie},
                {"restart", page.restart ? activity.restartName() : ""},
                {"outlivesRestart", page.outlivesRestart},
                {"trials", json::array()}};
    if (page.via) object["via"] = movesJson(*page.via);
    for (const Trial& trial : page.trials) {
        // An outcome without a word in the table makes at() throw.
        object["trials"].push_back({{"expect", words.at(trial.outcome)}, {"moves", movesJson(trial.moves)}});
    }
    return object;
}

}  // namespace

Files movesOf(const std::vector<Lesson>& lessons) {
    Files files;
    int number = 0;
    for (const Lesson& lesson : lessons) {
        json pages = json::array();
        for (const Activity& activity : activitiesOf(lesson)) {
            pages.push_back(pageJson(activity));
        }
        files[numbered("lesson", ++number) + ".json"] = pages.dump() + '\n';
    }
    return files;
}

}  // namespace volume
