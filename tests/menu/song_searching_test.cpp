/*
 * Tests the song search from the text in its box to the rows on screen. A text is matched against
 * the titles in the menu's current list, the matches go into newList, and the list view shows a
 * row for each that fits or the empty notice appears. The fixture fills a CanvasController with
 * the catalog, wires a SongSearching to its box, list and notice, and runs one frame. Tests then
 * compare newList with the titles that the rows have read from it for themselves.
 */
#include "menu/song_list/song_searching.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "menu/screens/canvas_controller.h"
#include "platform/engine/ui/layout/rect_transform.h"
#include "platform/engine/ui/lists/loop_vertical_list.h"
#include "platform/engine/ui/lists/scroll_cell.h"
#include "platform/engine/ui/widgets/input_field.h"
#include "platform/engine/ui/widgets/text.h"
#include "tests/menu/menu_scene.h"

namespace keyfall::menu::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A search list row: shows the title of the result at its index, read from the SongSearching above it.
class ResultRow : public engine::Component, public ui::ScrollCell {
public:
    // Stays -1 until the list binds the row; shownTitles() sorts by it.
    int index = -1;
    std::string title;

    void ScrollCellIndex(int i) override {
        index = i;
        // The title is copied when the row is bound, so a row not bound again after a search would
        // still show its old title and fail the test. An index past the results makes at() throw
        // instead of reading beyond them.
        title = object().findInParents<SongSearching>()->newList.at(static_cast<std::size_t>(i))->songName;
    }
};

// "\u00f1" is ñ as one code point; "n\u0303" is n with a combining tilde.
const std::vector<std::string> catalogTitles = {"Faded",        "Se\u00f1orita", "See You Again", "Shape of You",
                                                "Sen\u0303ora", "Stra\u00dfe",   "Cheap Thrills"};

// The search panel as the menu holds it: the search box, the result list (rows 100 units high in a
// list 1000 high, so every result shows) and the empty notice, with the menu's songs in a canvas
// controller that is never started, since only its list is read.
class SongSearchingTest : public ::testing::Test {
protected:
    SongSearchingTest() {
        engine::Object& menu = scene.element("MenuCanvas");
        // Switched off before the component is added, so that the controller has no chance to
        // start.
        menu.setActive(false);
        canvasController = &menu.addComponent<CanvasController>();
        for (std::size_t i = 0; i < catalogTitles.size(); ++i) {
            canvasController->songs->push_back(
                std::make_shared<catalog::SongInfo>(static_cast<std::int64_t>(i), catalogTitles[i], 100));
        }

        engine::Object& panel = scene.element("PanelSearch");
        search = &panel.addComponent<SongSearching>();
        search->canvasController = canvasController;
        engine::Object& box = scene.element("SearchBox", &panel, {800, 100});
        search->tmpInput = &box.addComponent<ui::InputField>();
        search->tmpInput->textComponent = &scene.element("Text", &box).addComponent<ui::Text>();
        engine::Object& viewport = scene.element("Results", &panel, {1000, 1000});
        search->listview = &viewport.addComponent<ui::LoopVerticalList>();
        search->listview->rowHeight = 100;
        // Each call makes a new row and hands its ownership to the caller.
        search->listview->rowTemplate = [] {
            auto row = std::make_unique<engine::Object>("Row");
            row->addComponent<ui::RectTransform>();
            row->addComponent<ResultRow>();
            return row;
        };
        search->emptyText = &scene.element("Empty", &panel);
        // Hidden from the start, so a notice seen later can only come from a search.
        search->emptyText->setActive(false);
        // In this first frame the search lists the whole catalog, so its fields must all be wired
        // by now.
        scene.frame();
    }

    void searchFor(std::string text) {
        search->tmpInput->setText(std::move(text));
        // Gives the rows a frame to catch up with the new results before a test reads them.
        scene.frame();
    }
    // The titles the list's rows show, top to bottom.
    std::vector<std::string> shownTitles() const {
        std::vector<const ResultRow*> rows;
        engine::Object& viewport = search->listview->object();
        for (std::size_t i = 0; i < viewport.childCount(); ++i) {
            // A row that is switched off shows nothing and does not count.
            if (viewport.child(i).activeSelf()) rows.push_back(viewport.child(i).getComponent<ResultRow>());
        }
        // The order of the children need not be the order on screen, so the bound index decides.
        std::sort(rows.begin(), rows.end(), [](const ResultRow* a, const ResultRow* b) { return a->index < b->index; });
        std::vector<std::string> titles;
        for (const ResultRow* row : rows) titles.push_back(row->title);
        return titles;
    }
    // What the search found, whether or not a row shows it.
    std::vector<std::string> resultTitles() const {
        std::vector<std::string> titles;
        for (const catalog::SongInfoRef& song : search->newList) titles.push_back(song->songName);
        return titles;
    }

    MenuScene scene;
    CanvasController* canvasController = nullptr;
    SongSearching* search = nullptr;
};

TEST_F(SongSearchingTest, FirstFrameShowsTheWholeCatalog) {
    EXPECT_THAT(resultTitles(), ElementsAreArray(catalogTitles));
    EXPECT_EQ(search->listview->totalCount(), static_cast<int>(catalogTitles.size()));
    EXPECT_THAT(shownTitles(), ElementsAreArray(catalogTitles));
    // Compares the shared pointers, so an equal copy of the song would fail.
    EXPECT_EQ(search->newList.front(), canvasController->songs->front()) << "the results are the menu's records";
}

TEST_F(SongSearchingTest, EachTextShowsTheTitlesThatHoldItInCatalogOrder) {
    struct Case {
        std::string text;
        std::vector<std::string> titles;
    };
    // Upper and lower case count as the same, and so do both spellings of ñ: either form finds the
    // title written with one code point and the one with a combining tilde. "ss" finds ß. Spaces
    // are part of the text, so " of " matches inside "Shape of You" only.
    const std::vector<Case> cases = {
        {"see", {"See You Again"}},
        {"SEE", {"See You Again"}},
        {"sEe yOU", {"See You Again"}},
        {"you", {"See You Again", "Shape of You"}},
        {"AP", {"Shape of You", "Cheap Thrills"}},
        {"SE\u00d1", {"Se\u00f1orita", "Sen\u0303ora"}},
        {"sen\u0303", {"Se\u00f1orita", "Sen\u0303ora"}},
        {"strasse", {"Stra\u00dfe"}},
        {" of ", {"Shape of You"}},
        {"", catalogTitles},
    };
    for (const Case& c : cases) {
        // Names the case in the message of a failure below.
        SCOPED_TRACE("searching for \"" + c.text + "\"");
        searchFor(c.text);
        EXPECT_THAT(resultTitles(), ElementsAreArray(c.titles));
        EXPECT_THAT(shownTitles(), ElementsAreArray(c.titles));
        EXPECT_EQ(search->listview->totalCount(), static_cast<int>(c.titles.size()));
        EXPECT_FALSE(search->emptyText->activeSelf());
        // For "you" the expected line is "Value Changed you size found 2".
        EXPECT_TRUE(
            scene.engine.log().contains("Value Changed " + c.text + " size found " + std::to_string(c.titles.size())));
    }
}

TEST_F(SongSearchingTest, NothingFoundShowsTheNoticeUntilATextMatchesAgain) {
    searchFor("zzz");
    EXPECT_THAT(resultTitles(), IsEmpty());
    EXPECT_THAT(shownTitles(), IsEmpty());
    EXPECT_EQ(search->listview->totalCount(), 0);
    EXPECT_TRUE(search->emptyText->activeSelf());
    EXPECT_TRUE(scene.engine.log().contains("Value Changed zzz size found 0"));

    // One match is enough to take the notice away again.
    searchFor("fad");
    EXPECT_THAT(shownTitles(), ElementsAre("Faded"));
    EXPECT_FALSE(search->emptyText->activeSelf());
}

TEST_F(SongSearchingTest, TypingInTheBoxFiltersAtEveryCharacter) {
    // A tap in the middle of the 540 × 960 screen lands on the search box and gives it the focus,
    // so that the typed characters go there.
    scene.frame({engine::InputEvent::pointerDown(0, {270, 480}), engine::InputEvent::pointerUp(0, {270, 480})});
    scene.frame({engine::InputEvent::typed("S")});
    // "Faded" is the one title without an "s"; "Cheap Thrills" has its own at the end.
    EXPECT_THAT(shownTitles(), ElementsAre("Se\u00f1orita", "See You Again", "Shape of You", "Sen\u0303ora",
                                           "Stra\u00dfe", "Cheap Thrills"));
    // The box now holds "Sh", which only "Shape of You" contains.
    scene.frame({engine::InputEvent::typed("h")});
    EXPECT_THAT(shownTitles(), ElementsAre("Shape of You"));
    // Going back to "S" must bring back all six titles, which shows that a search starts from the
    // menu's list and not from the last results.
    scene.frame(
        {engine::InputEvent::keyDown(engine::Key::Backspace), engine::InputEvent::keyUp(engine::Key::Backspace)});
    EXPECT_EQ(search->tmpInput->text(), "S");
    EXPECT_THAT(shownTitles(), ElementsAre("Se\u00f1orita", "See You Again", "Shape of You", "Sen\u0303ora",
                                           "Stra\u00dfe", "Cheap Thrills"));
}

TEST_F(SongSearchingTest, ResultsSearchTheMenusCurrentListAndShareItsRecords) {
    // The menu has moved to another list (a tab switch) since the search panel started.
    canvasController->songs = std::make_shared<std::vector<catalog::SongInfoRef>>(
        std::vector<catalog::SongInfoRef>{(*canvasController->songs)[0], (*canvasController->songs)[2]});
    // All seven catalog titles contain an "a", so a search still using the old list would find
    // seven instead of two.
    searchFor("a");
    EXPECT_THAT(resultTitles(), ElementsAre("Faded", "See You Again"));

    // A purchase from a result row changes the record the menu's list shows.
    search->newList[1]->isUnlock = true;
    // Index 1 is "See You Again" in the results and in the new list alike, so both must lead to
    // the same record.
    EXPECT_TRUE((*canvasController->songs)[1]->isUnlock);
}

TEST_F(SongSearchingTest, ANewSearchShowsItsResultsFromTheTop) {
    canvasController->songs->clear();
    // Ten rows of 100 fit into the list's height of 1000, so forty songs leave plenty to scroll.
    for (int i = 0; i < 40; ++i) {
        canvasController->songs->push_back(std::make_shared<catalog::SongInfo>(i, "Song " + std::to_string(i), 100));
    }
    searchFor("song");
    search->listview->setScrollPosition(search->listview->maxScrollPosition());
    scene.frame();
    // Without a list that has really moved, the check for index 0 below would prove nothing.
    ASSERT_GT(search->listview->firstVisibleIndex(), 0);

    // Matches "Song 1" and "Song 10" to "Song 19", eleven results; ten fit, so "Song 19" is found
    // but not shown.
    searchFor("song 1");
    EXPECT_EQ(search->listview->firstVisibleIndex(), 0);
    EXPECT_THAT(shownTitles(), ElementsAre("Song 1", "Song 10", "Song 11", "Song 12", "Song 13", "Song 14", "Song 15",
                                           "Song 16", "Song 17", "Song 18"));
}

}  // namespace
}  // namespace keyfall::menu::testing
