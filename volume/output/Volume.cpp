/*
 * Assembles the content tree of the whole volume from its lessons. `contentOf` first has the
 * movies built and measured, and throws if there is any breach. Then it builds them again and adds
 * them with their sounds, which stay requests until they are recorded. Both passes number the
 * lessons from 1 by their place in the list, so a reported breach and a folder carry the same
 * number.
 */
#include "output/Volume.h"

#include <stdexcept>

#include "output/Activity.h"
#include "output/MovieFile.h"
#include "shell/Shell.h"

namespace volume {
namespace fs = std::filesystem;
namespace {

const fs::path volumeFolder = "Volume5";

// Counts from 1 in the order of `movies`, as `measured` does, so that a breach is reported under
// the number of its file.
void addFeedback(Tree& tree, const std::string& stem, const std::vector<Node>& movies) {
    int number = 0;
    for (const Node& root : movies)
        addMovie(tree, volumeFolder / "Shared/Swfs" / (numbered(stem, ++number) + ".json"), root);
}

void addShared(Tree& tree) {
    const fs::path sounds = volumeFolder / "Shared/Sounds";
    tree.sounds[sounds / "Sd_DJ.mp3"] = clickSound();
    tree.sounds[sounds / "Sd_Mubiao.mp3"] = spoken("In this lesson, you will");
    tree.sounds[sounds / "Qingjing_Title.mp3"] = spoken("Look and listen!");
    tree.sounds[sounds / "TanMi_Title.mp3"] = spoken("Let's explore! Tap the speaker to hear what to do.");
    tree.sounds[sounds / "Game_Title.mp3"] = spoken("Let's play! Tap the speaker to hear what to do.");
    tree.sounds[sounds / "Baobao_Title.mp3"] = spoken("Your turn! Tap the speaker to hear what to do.");
    addFeedback(tree, "dui", cheerMovies());
    addFeedback(tree, "cuo", failMovies());
}

void addLesson(Tree& tree, const Lesson& lesson, int number) {
    const fs::path folder = volumeFolder / numbered("lession", number);
    const auto narrate = [&](const std::string& name, const std::string& words) {
        tree.sounds[folder / "Sounds" / (name + ".mp3")] = spoken(words);
    };

    addMovie(tree, folder / "caidan.json", lessonMenu(lesson, number));
    narrate("Caidan_Intro", numbered("Lesson ", number) + ". " + lesson.title + ". Tap a picture to begin.");
    narrate("Caidan_Mubiao", lesson.objectives);

    for (const Activity& activity : activitiesOf(lesson)) {
        const Page& page = activity.page;
        // The file is named by `movie`, but the narrations below are named by `label`, so the two
        // must not be swapped.
        addMovie(tree, folder / (activity.movie + ".json"), activity.root(lesson.theme), page.sounds);
        // An empty sentence is left out, because a sound without words would be recorded as one
        // made of notes.
        if (page.intro == Page::Intro::Narrated && !page.via && !page.sentence.empty())
            narrate(activity.label + "_Intro", page.sentence);
        for (const auto& [index, words] : page.narrations)
            narrate(activity.label + numbered("_Sd", index), words);
    }
}

// Collects the breaches of all movies before it throws, so that one run lists them all.
void refuseBreaches(const std::vector<Lesson>& lessons) {
    std::string found;
    for (const Measured& movie : measured(lessons)) {
        for (const Breach& breach : movie.breaches) found += "\n  " + describe(movie, breach);
    }
    if (!found.empty()) throw std::runtime_error("pages that break a rule of layout:" + found);
}

}  // namespace

std::string describe(const Measured& movie, const Breach& breach) {
    // Lesson 0 stands for no lesson and drops the prefix. A breach in game3 of lesson 16 starts
    // with "lesson 16, game3: ", one in the start screen with "Index: ".
    return (movie.lesson > 0 ? numbered("lesson ", movie.lesson) + ", " : "") + movie.movie + ": " +
           nameOf(breach.rule) + ": " + breach.detail;
}

std::vector<Measured> measured(const std::vector<Lesson>& lessons) {
    std::vector<Measured> all;
    const auto measure = [&](int lesson, const std::string& movie, const Page& page, const Node& root) {
        all.push_back({lesson, movie, breachesOf(page, root)});
    };
    // The movies that are no page have no board, and nothing that a trial touches.
    const Page bare{.board = false};
    measure(0, "Index", bare, startScreen(lessons));
    for (const auto& [stem, movies] : {std::pair{"dui", cheerMovies()}, std::pair{"cuo", failMovies()}}) {
        int number = 0;
        for (const Node& root : movies) measure(0, numbered(stem, ++number), bare, root);
    }
    int number = 0;
    for (const Lesson& lesson : lessons) {
        ++number;
        measure(number, "caidan", bare, lessonMenu(lesson, number));
        // Each page is measured with its own `Page` and in the lesson's theme, the same root that
        // `addLesson` writes.
        for (const Activity& activity : activitiesOf(lesson))
            measure(number, activity.movie, activity.page, activity.root(lesson.theme));
    }
    return all;
}

Tree contentOf(const std::vector<Lesson>& lessons) {
    // Runs before anything is added, so that a breach yields no tree at all.
    refuseBreaches(lessons);
    Tree tree;
    addMovie(tree, "Index.json", startScreen(lessons));
    addShared(tree);
    int number = 0;
    for (const Lesson& lesson : lessons) addLesson(tree, lesson, ++number);
    return tree;
}

}  // namespace volume
