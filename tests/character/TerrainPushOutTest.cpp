// Bodies that start a move already inside terrain (a changed body, a bob or
// a push put them there): each goes to the nearest free place it reaches
// through the solid mass it is in, never from the open through a wall or a
// ceiling, never under the map, and meets the solid
// as a move into it would when it ends against it, instead of being pushed
// back along a whole row or column of blocks or through a ceiling; with no
// such place it stays where it is. And the drifter whose bob dips into the
// floor or the ceiling of its passage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "enemy/CharacterKarakasa.h"
#include "enemy/EnemyField.h"
#include "support/Scenario.h"

using testing_support::Scenario;
using testing_support::ScenarioBody;
using testing_support::WalkerBody;

namespace {

constexpr int32_t kStone = 20529;  // a full stone cell

}  // namespace

TEST(TerrainPushOut, ABodyAlreadyInsideTerrainLeavesItTheShortestWayAndMeetsItOnlyWhenMovingIntoIt) {
    // A ceiling (0..400), a floor (1600..2000) and a wall standing on the
    // floor (x 2000..2400, y 800..1600), all of stone. The walker's body is
    // 200 wide and 300 tall, its feet 100 under its position: it stands on
    // the floor at y 1500. Its speed is its move; a contact (1 ceiling, 3
    // wall on the right, 4 floor) stops that speed.
    struct Case {
        const char* what;
        int32_t x, y, dx, dy;
        int32_t wantX, wantY, contact;
    };
    const Case cases[] = {
        {"10 into the floor, drifting left", 1000, 1510, -10, 0, 990, 1500, 0},
        {"10 into the floor, drifting right", 1000, 1510, 10, 0, 1010, 1500, 0},
        {"10 into the floor at a joint of two blocks", 1200, 1510, 30, 0, 1230, 1500, 0},
        {"6 into the floor, rising 4", 1000, 1506, 0, -4, 1000, 1500, 0},
        {"30 into the floor, falling 40: lands", 1000, 1530, 0, 40, 1000, 1500, 4},
        {"20 into the ceiling, sinking 10", 1000, 580, 0, 10, 1000, 600, 0},
        {"20 into the ceiling, rising 10: bumps it", 1000, 580, 0, -10, 1000, 600, 1},
        {"20 into the ceiling, moving along it", 1000, 580, 50, 0, 1050, 600, 0},
        {"6 into the wall's face, rising 40", 1906, 1200, 0, -40, 1900, 1160, 0},
        {"6 into the wall's face, falling 40", 1906, 1200, 0, 40, 1900, 1240, 0},
        {"6 into the wall's face, walking into it", 1906, 1200, 10, 0, 1900, 1200, 3},
        // A step that enters a solid from free space ends against its face.
        {"free, walking into the wall", 1800, 1200, 150, 0, 1900, 1200, 3},
        {"free, falling onto the floor", 1000, 1450, 0, 80, 1000, 1500, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s({"##########",
                    "..........",
                    ".....#....",
                    ".....#....",
                    "##########"},
                   {{'#', kStone}});
        ScenarioBody* body = s.Add(std::make_unique<ScenarioBody>(WalkerBody()), c.x, c.y);
        body->vx = c.dx;
        body->vy = c.dy;
        body->Move(c.dx, c.dy);
        EXPECT_EQ(body->x, c.wantX);
        EXPECT_EQ(body->y, c.wantY);
        EXPECT_EQ(body->FindBlockOverlap(), nullptr) << "inside a block at " << body->x << ", " << body->y;
        EXPECT_EQ(body->contacts, c.contact ? std::vector<int32_t>{c.contact} : std::vector<int32_t>{});
        EXPECT_EQ(body->vx, c.contact == 3 ? 0 : c.dx);
        EXPECT_EQ(body->vy, c.contact == 1 || c.contact == 4 ? 0 : c.dy);
    }
}

TEST(TerrainPushOut, ABodyGoesUpOutOfTheBottomRowStaysWithNoWayOutAndLandsOnlyOnAFloor) {
    // Each body moves once by its speed; boxes are centred on its position.
    struct Case {
        const char* what;
        std::vector<std::string> grid;
        int32_t halfW, halfH, x, y, dx, dy;
        int32_t wantX, wantY, contact;
    };
    const std::string row(10, '.'), full(10, '#');
    const Case cases[] = {
        {"200 x 300, 350 deep in a floor that is the map's last row (1200..1600), falling 10: up onto it",
         {row, row, row, full}, 100, 150, 1000, 1400, 0, 10, 1000, 1050, 4},
        {"200 x 300 in the lower row of a floor two rows thick at the map's bottom (800..1600), falling 10: up onto it",
         {row, row, full, full}, 100, 150, 1000, 1500, 0, 10, 1000, 650, 4},
        {"230 x 452 in the one free row between two full ones, its top in the upper: stays, not out of the map's side",
         {row, row, row, row, row, row, full, row, full}, 115, 226, 1660, 2818, 71, -79, 1660, 2818, 0},
        {"wholly inside a lump of 3 x 3 cells (400..1600), falling 10: out by its nearest face",
         {row, ".###......", ".###......", ".###......", row}, 100, 150, 1000, 950, 0, 10, 300, 960, 0},
        {"200 x 500 in a one-cell room sealed all round, falling 10: stays",
         {row, ".###......", ".#.#......", ".###......", row}, 100, 250, 1000, 1000, 0, 10, 1000, 1000, 0},
        {"falling, in the top of a column (x 800..1200, y 400..1200): out by its side, falling on",
         {row, "..#.......", "..#.......", row}, 50, 50, 830, 799, 0, 20, 750, 819, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scenario s(c.grid, {{'#', kStone}});
        const ScenarioBody::Box box{-c.halfW, c.halfW, -c.halfH, c.halfH};
        ScenarioBody* body = s.Add(std::make_unique<ScenarioBody>(box), c.x, c.y);
        body->vx = c.dx;
        body->vy = c.dy;
        body->Move(c.dx, c.dy);
        EXPECT_EQ(body->x, c.wantX);
        EXPECT_EQ(body->y, c.wantY);
        EXPECT_EQ(body->contacts, c.contact ? std::vector<int32_t>{c.contact} : std::vector<int32_t>{});
        EXPECT_EQ(body->vy, c.contact == 4 ? 0 : c.dy);
    }
}

TEST(TerrainPushOut, ADrifterWhoseBobDipsIntoTheFloorOrTheCeilingOfItsPassageDriftsAlongIt) {
    // The karakasa's drifter, 380 tall, under a ceiling 400 over the floor.
    using namespace enemy_test;
    Field f(400, FloorGrid({std::string(20, '#'), std::string(20, '.')}));
    auto* drifter = f.Make<CCharacterKarakasa>(10012, 2000);
    int32_t lastX = drifter->x;
    int onTheFloor = 0, underTheCeiling = 0;
    for (int i = 0; i < 150; ++i) {
        f.s.Run(1);
        SCOPED_TRACE(i);
        ASSERT_EQ(drifter->frame / 2 * 2, 250);
        // Never farther than its own drift, never in the ground or the ceiling.
        EXPECT_LE(std::abs(drifter->x - lastX), 10);
        EXPECT_LE(drifter->y, kStandY);
        EXPECT_GE(drifter->y - 190, 2800);
        EXPECT_EQ(drifter->FindBlockOverlap(), nullptr);
        if (drifter->y == kStandY) ++onTheFloor;
        underTheCeiling += drifter->y - 190 == 2800;
        lastX = drifter->x;
    }
    EXPECT_GT(onTheFloor, 0) << "its bob reached down to the floor";
    EXPECT_GT(underTheCeiling, 0) << "and up to the ceiling";
    // Left all along, at its speed (its first frame enters the drift).
    EXPECT_EQ(drifter->x, 2000 - 149 * 10);
}

TEST(TerrainPushOut, AStuckBodyStaysPutWithoutFallingOnAndComesOutOnceABlockBesideItBreaks) {
    // A passage one cell high (row 4) from side to side of the map, under a
    // breakable block (800 x 800) in its ceiling over columns 5-6. A 300 x
    // 700 body in it under the block has no way out: its middle is in the
    // open, and the map's sides close the passage.
    struct CountedBody : ScenarioBody {
        using ScenarioBody::ScenarioBody;
        void Move(int32_t dx, int32_t dy) override {
            ++moves;
            ScenarioBody::Move(dx, dy);
        }
        int moves = 0;
    };
    Scenario s({"............", "............", "............", "#####..#####", "............", "############"},
               {{'#', kStone}});
    CCharacter* block = s.AddAt(10660, 2200, 1400);
    CountedBody* body = s.Add(std::make_unique<CountedBody>(ScenarioBody::Box{-150, 150, -350, 350}), 2400, 1800);
    body->onUpdate = [](ScenarioBody& b) { b.vy = 10; };
    s.Run(5);
    EXPECT_EQ(body->x, 2400);
    EXPECT_EQ(body->y, 1800) << "stuck, it stays where it is";
    // Dropped to the ground, it takes one step, which leaves it where it was.
    body->moves = 0;
    body->DropToGround();
    EXPECT_EQ(body->moves, 1);
    EXPECT_EQ(body->y, 1800);
    // The block breaks: the next move takes the body up out of the floor
    // into the opened gap, landing.
    ASSERT_TRUE(block->OnHit(4, 100, 1, nullptr));
    s.Run(1);
    EXPECT_EQ(body->x, 2400);
    EXPECT_EQ(body->y, 1650);
    EXPECT_EQ(body->contacts, std::vector<int32_t>{4});
    EXPECT_EQ(body->FindBlockOverlap(), nullptr);
}

namespace {

// Whether the middle of a body, going straight from (mx, my) to (ex, ey),
// comes out into the open and then enters a solid cell: through a wall or a
// ceiling (the line followed a quarter unit off, in half-unit steps).
bool PassedThroughACell(const std::vector<std::string>& grid, int32_t mx, int32_t my, int32_t ex, int32_t ey) {
    auto solidCell = [&grid](double px, double py) {
        const int c = static_cast<int>(std::floor(px / kTileSize)), r = static_cast<int>(std::floor(py / kTileSize));
        const bool solid = r >= 0 && r < static_cast<int>(grid.size()) && c >= 0 && c < 10 && grid[r][c] == '#';
        return solid ? r * 10 + c : -1;
    };
    bool out = solidCell(mx + 0.25, my + 0.25) < 0;
    const int n = 2 * (std::abs(ex - mx) + std::abs(ey - my));
    for (int i = 1; i <= n;) {
        const double px = mx + 0.25 + (ex - mx) * i / double(n), py = my + 0.25 + (ey - my) * i / double(n);
        const int cell = solidCell(px, py);
        if (cell >= 0 && out) return true;
        out = out || cell < 0;
        // The samples up to the cell's next edge on the way lie in it too:
        // go on from just short of that edge.
        int next = n + 1;
        auto edge = [&next, n](double p, int32_t from, int32_t to) {
            if (to == from) return;
            const double e = (std::floor(p / kTileSize) + (to > from ? 1 : 0)) * kTileSize;
            next = std::min(next, static_cast<int>(std::floor((e - from - 0.25) * n / (to - from))) - 1);
        };
        edge(px, mx, ex);
        edge(py, my, ey);
        i = std::max(i + 1, next);
    }
    return false;
}

}  // namespace

TEST(TerrainPushOut, ABodyInTheMiddleOfAColumnOfThreeLeavesItSidewaysAndFallsOn) {
    const std::vector<std::string> grid = {".....", "..#..", "..#..", "..#..", ".....", "....."};
    Scenario s(grid, {{'#', kStone}});
    ScenarioBody* body = s.Add(std::make_unique<ScenarioBody>(WalkerBody()), 1000, 900);
    body->onUpdate = [](ScenarioBody& b) { b.vy = 10; };
    for (int frame = 1; frame <= 5; ++frame) {
        s.Run(1);
        EXPECT_EQ(body->x, 700) << "against the column's left face";
        EXPECT_EQ(body->y, 900 + 10 * frame) << "its fall goes on";
        EXPECT_EQ(body->FindBlockOverlap(), nullptr);
        EXPECT_FALSE(PassedThroughACell(grid, 1000, 850, body->x, body->y - 50));
    }
    EXPECT_TRUE(body->contacts.empty());
}

TEST(TerrainPushOut, ABodyGrownIntoTheCeilingOfAOneCellTunnelLeavesByItsMouthNotOntoTheRoof) {
    // The tunnel runs under cells 1 to 6 (x 400..2800, y 800..1200); the
    // walker, grown 50 into its ceiling (450 tall), walks right in it. Its
    // nearer mouth lies 1100 away, the roof over it 800.
    const std::vector<std::string> grid = {"........", ".######.", "........", "########"};
    Scenario s(grid, {{'#', kStone}});
    ScenarioBody* body = s.Add(std::make_unique<ScenarioBody>(WalkerBody()), 1400, 1100);
    body->falls = true;
    body->SetBody({-100, 100, -350, 100});
    body->vx = 10;
    s.Run(5);
    EXPECT_EQ(body->x, 300) << "out of the nearer mouth, touching the tunnel's side";
    EXPECT_EQ(body->y, 1100) << "standing on the floor";
    EXPECT_EQ(body->contacts, std::vector<int32_t>{3}) << "stopped as by a wall";
    EXPECT_EQ(body->vx, 0);
    EXPECT_EQ(body->FindBlockOverlap(), nullptr);
}

TEST(TerrainPushOut, BodiesStartedInsideRandomLayoutsLeaveByAWayTheirMiddleReachesOrStayPut) {
    // Layouts of 10 x 8 cells: ground one to three rows deep with a step on
    // it, a column of three stacked cells, a one-cell tunnel (a ceiling two
    // rows over a floor), a lone ceiling, a floor two rows thick and a lump
    // of 3 x 3 cells, placed anywhere, meeting each other and the map's
    // edges; a room they seal is filled. Bodies up to 360 x 400 and tall ones
    // up to the bosses' 600 x 1180 start inside them, their middle in a free
    // cell, in a solid one beside a free one or deeper (each kind counted),
    // and move a little. Each ends outside every solid or, finding no way
    // out, exactly where it was; none is taken from the open through a wall
    // or a ceiling, nor from the map to under its bottom edge (3200) or past
    // its sides (0 and 4000), and each solid it meets (landing, bumping,
    // walking into) it touches. Only a tall body (in a bent passage or a
    // hollow too low or narrow for it, in rows the map's sides close) may
    // find no way out: in these layouts only where no place on a 40-unit
    // grid within 8 cells beyond its size, its middle in the map, is both
    // free and reached. (The search's own lattice is coarser, so a narrower
    // gap in another layout may still be missed.)
    std::mt19937 rng(48);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int started[2][3] = {}, stayed = 0;  // tall or not, by where the middle starts
    int inMap = 0, takenOut = 0;         // moved from inside the map, and taken out of it
    for (int layout = 0; layout < 600; ++layout) {
        std::vector<std::string> grid(8, std::string(10, '.'));
        auto solid = [&grid](int c, int r) { return c >= 0 && c < 10 && r >= 0 && r < 8 && grid[r][c] == '#'; };
        auto run = [&grid](int row, int from, int to) {
            for (int c = std::max(from, 0); c <= std::min(to, 9); ++c) grid[row][c] = '#';
        };
        const int ground = pick(5, 7);
        for (int r = ground; r < 8; ++r) run(r, pick(-3, 3), pick(6, 12));
        const int step = pick(0, 9), column = pick(0, 9), top = pick(0, 5), tunnel = pick(0, 4), from = pick(-2, 8);
        run(ground - 1, step, step + pick(0, 2));
        for (int r = top; r < top + 3; ++r) run(r, column, column);
        run(tunnel, from, from + pick(1, 5));
        run(tunnel + 2, from, from + pick(1, 5));
        const int ceiling = pick(0, 6), lumpX = pick(-1, 8), lumpY = pick(0, 5);
        run(ceiling, pick(-2, 8), pick(0, 11));
        for (int r = lumpY; r < lumpY + 3; ++r) run(r, lumpX, lumpX + 2);
        const int slab = pick(0, 5), slabX = pick(-2, 8), slabEnd = slabX + pick(1, 5);
        for (int r = slab; r < slab + 2; ++r) run(r, slabX, slabEnd);
        // A room that the open above and beside the map cannot reach is filled.
        std::vector<std::string> open(9, std::string(12, '#'));
        auto reach = [&](auto& self, int c, int r) -> void {
            if (c < -1 || c > 10 || r < -1 || r > 7 || solid(c, r) || open[r + 1][c + 1] == '.') return;
            open[r + 1][c + 1] = '.';
            self(self, c - 1, r), self(self, c + 1, r), self(self, c, r - 1), self(self, c, r + 1);
        };
        reach(reach, -1, -1);
        for (int r = 0; r < 8; ++r) grid[r] = open[r + 1].substr(1, 10);
        Scenario s(grid, {{'#', kStone}});
        ScenarioBody* body = s.Add(std::make_unique<ScenarioBody>(WalkerBody()), 0, 0);
        for (int tries = 0; tries < 40; ++tries) {
            const bool small = pick(0, 1) == 0;
            const int32_t mx = pick(-200, 4200), my = pick(-200, 3400);
            const int32_t w = pick(10, small ? 180 : 300) * 2, h = small ? pick(10, 200) * 2 : pick(201, 590) * 2;
            body->SetBody({-w / 2, w / 2, -h / 2, h / 2});
            body->SetPosition(mx, my);
            if (body->FindBlockOverlap() == nullptr) continue;
            const int32_t dx = pick(-100, 100), dy = pick(-50, 49) * 2 + 1;  // never a move of nothing
            body->vx = dx;
            body->vy = dy;
            body->contacts.clear();
            body->Move(dx, dy);
            SCOPED_TRACE(testing::Message() << "layout " << layout << ", " << w << " x " << h << " body from " << mx
                                            << ", " << my << " moving " << dx << ", " << dy << " to " << body->x
                                            << ", " << body->y);
            const int c = static_cast<int>(std::floor(mx / 400.0)), r = static_cast<int>(std::floor(my / 400.0));
            const bool beside = !solid(c - 1, r) || !solid(c + 1, r) || !solid(c, r - 1) || (r < 7 && !solid(c, r + 1));
            const int start = !solid(c, r) ? 0 : beside ? 1 : 2;
            ++started[small][start];
            if (body->FindBlockOverlap() != nullptr) {
                ++stayed;
                EXPECT_FALSE(small) << "ended inside a solid";
                EXPECT_EQ(body->x, mx);
                EXPECT_EQ(body->y, my);
                // Nowhere within 8 cells beyond its size, above the map's
                // bottom and (from between them) between its sides, is there
                // a free place its middle reaches without crossing a wall.
                const bool between = 0 <= mx && mx <= 4000;
                auto cellOf = [](int32_t v) { return static_cast<int>(std::floor(v / 400.0)); };
                for (int32_t ex = between ? std::max(mx - 3200 - w, 0) : mx - 3200 - w;
                     ex <= (between ? std::min(mx + 3200 + w, 4000) : mx + 3200 + w); ex += 40)
                    for (int32_t ey = my - 3200 - h; ey <= std::min(my + 3200 + h, 3200); ey += 40) {
                        bool free = true;
                        for (int rr = cellOf(ey - h / 2); rr <= cellOf(ey + h / 2 - 1) && free; ++rr)
                            for (int cc = cellOf(ex - w / 2); cc <= cellOf(ex + w / 2 - 1) && free; ++cc)
                                free = !solid(cc, rr);
                        if (free) {
                            ASSERT_TRUE(PassedThroughACell(grid, mx, my, ex, ey)) << ex << ", " << ey;
                        }
                    }
                continue;
            }
            // Its push ended where it ends or at most its own step to the side:
            // no way from its middle there runs through a cell, and each solid
            // it met (landing, bumping, walking into) it touched there.
            const int32_t endX = body->x;
            bool passed = true;
            std::vector<bool> touched(body->contacts.size());
            for (int32_t k = 0; k <= std::abs(dx); ++k) {
                body->x = endX - (dx < 0 ? -k : k);
                passed = passed && PassedThroughACell(grid, mx, my, body->x, body->y);
                for (size_t i = 0; i < touched.size(); ++i)
                    touched[i] = touched[i] || body->TouchesSolid(body->contacts[i]);
            }
            body->x = endX;
            EXPECT_FALSE(passed);
            EXPECT_EQ(std::ranges::count(touched, false), 0) << "met a solid it does not touch";
            // Not out of the map, under it or beside it, farther than its own step.
            const bool under = my < 3200 && body->y > 3200 && body->y - my > std::max(dy, 0);
            const bool aside = 0 <= mx && mx <= 4000 && (body->x < std::min(0, dx) || body->x > 4000 + std::max(0, dx));
            EXPECT_FALSE(under || aside) << "taken out of the map";
            inMap += my < 3200 && 0 <= mx && mx <= 4000;
            takenOut += under || aside;
        }
    }
    for (const auto& kinds : started)
        for (int n : kinds) EXPECT_GT(n, 1400);
    // Stuck in a hollow or a passage too small for it, with no way out
    // of the map: no more than one tall body in twenty.
    EXPECT_LT(stayed * 20, started[0][0] + started[0][1] + started[0][2]);
    EXPECT_EQ(takenOut, 0) << "of " << inMap << " started in the map";
}
