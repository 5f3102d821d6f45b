/*
 * Makes judges out of closures that hold copies of their settings and find the templates by place
 * only when a verdict is asked for.
 */
#include "games/Verdicts.h"

#include <algorithm>

namespace games {

Judge templateCheck(int instance) {
    return [=](const Instances& instances) { return instances.at(instance)->check(); };
}

Judge setUpKeyOr(const std::vector<Key>& others, int instance) {
    return [=](const Instances& instances) {
        Instance& judged = *instances.at(instance);
        return judged.check() ||
               std::ranges::any_of(others, [&](const Key& key) { return judged.check(key); });
    };
}

Judge joint(const std::vector<Judge>& judges) {
    return [=](const Instances& instances) {
        // With no judges at all this gives true, as `all_of` does for an empty list.
        return std::ranges::all_of(judges, [&](const Judge& judge) { return judge(instances); });
    };
}

Judge alwaysCorrect() {
    return [](const Instances&) { return true; };
}

}  // namespace games
