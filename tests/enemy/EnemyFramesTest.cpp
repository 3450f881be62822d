// The enemy frame tables as the kinds load them (variants applied): every
// picture is a cell of the kinds' art layouts, the shared records and the
// chains the behaviours rely on are as they must be, and the boxes sit
// where the kinds need them.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "character/CreateCharacter.h"
#include "enemy/CharacterEnemy.h"

namespace {

// A picture: slot, anchor and rectangle.
using Cell = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;

// Reduces a record to the seven fields a layout line carries, in the same order that LayoutCells
// builds its tuples. A record and a layout line are then equal exactly when slot, u, v and the
// four sprite edges all match. Boxes, chains and durations play no part.
Cell CellOf(const FrameRecord& r) {
    return {r.textureId, r.u, r.v, r.spriteLeft, r.spriteRight, r.spriteTop, r.spriteBottom};
}

// Every cell of the enemies' layout files (pose slot u v left right top
// bottom anchor states...).
std::set<Cell> LayoutCells() {
    // A set, so a cell listed in several files or under several poses counts once; the size check
    // in the first test counts distinct cells.
    std::set<Cell> cells;
    for (const char* file : {"kappa_slot33", "enemy_ninja_slot30", "living_armour_slot30", "living_armour_slot29",
                             "archer_slot42", "flower_slot45", "dragon_slot44", "bird_slot46", "lizardman_slot43",
                             "soldier_slot35", "snow_fairy_slot29", "crow_slot29", "princess_slot41",
                             "gimmicks_slot48"}) {
        // PELLUMBRISK_ART_LAYOUTS is a directory path the build supplies as a string; each name is
        // opened as <dir>/<name>.txt.
        std::ifstream in(std::string(PELLUMBRISK_ART_LAYOUTS) + "/" + file + ".txt");
        // A file that fails to open is reported but does not stop the test: nothing is read from
        // it, and the cells it should have given show up as failures of the records that need
        // them.
        EXPECT_TRUE(in) << file;
        std::string line;
        while (std::getline(in, line)) {
            // Only whole lines that are blank or start with '#' are skipped; a '#' later in a line
            // is read as data.
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string pose;
            int32_t slot, u, v, l, r, t, b;
            // Only the first eight words count: the pose name is read and dropped, and anything
            // after the bottom edge is ignored. A line whose numbers do not all parse, such as one
            // with only slot, u and v, is skipped rather than inserted half-filled.
            if (words >> pose >> slot >> u >> v >> l >> r >> t >> b) cells.insert({slot, u, v, l, r, t, b});
        }
    }
    return cells;
}

// One enemy id, and whether its records from 230 to 349 must carry a body box. The second test
// checks this, except for the lurking records it lists.
struct Kind {
    int32_t id;
    bool grounded;
};

// Every variant of every kind of this lot.
constexpr Kind kKinds[] = {
    {10041, true},  {10042, true},  {10091, true},  {10092, true},  {10121, true},  {10122, true},
    {10123, true},  {11050, true},  {11051, true},  {11080, true},  {11081, true},  {11070, false},
    {11071, false}, {11073, false}, {11090, false}, {11091, false}, {11060, true},  {11061, true},
    {11001, true},  {11002, true},  {10060, true},  {10072, false},
};

// CreateCharacter returns a base pointer, and dynamic_cast gives null when the id builds something
// that is not a CCharacterEnemy. The returned unique_ptr owns and deletes the object.
std::unique_ptr<CCharacterEnemy> Make(int32_t id) {
    return std::unique_ptr<CCharacterEnemy>(dynamic_cast<CCharacterEnemy*>(CreateCharacter(id)));
}

// A record equal to a default-constructed FrameRecord counts as an unused table entry; every loop
// skips those, so only filled records are checked.
bool Defined(const FrameRecord& r) { return !(r == FrameRecord{}); }
// A box counts as present when its left and right edges differ, so any zero-width box means none.
// Top and bottom are not looked at here or in the two helpers below.
bool HasBody(const FrameRecord& r) { return r.bodyLeft != r.bodyRight; }
bool HasAttack(const FrameRecord& r) { return r.attackLeft != r.attackRight; }
bool HasHurt(const FrameRecord& r) { return r.hurtLeft != r.hurtRight; }

}  // namespace

// Reads the layout cells once, then checks each kind's filled records against them. Index 0 is
// never checked, since every loop starts at 1.
TEST(EnemyFrames, EveryPictureIsACellOfTheArtLayouts) {
    const std::set<Cell> cells = LayoutCells();
    // More than 60 distinct cells must have been read; with no layout files found the set would be
    // empty, and this stops the test before a flood of membership failures.
    ASSERT_GT(cells.size(), 60u);
    for (const Kind& k : kKinds) {
        auto e = Make(k.id);
        ASSERT_NE(e, nullptr) << k.id;
        // Each kind's table holds 450 entries, which is the range the index loops below walk.
        EXPECT_EQ(e->frameTable.Count(), 450);
        int32_t shown = 0;
        for (int32_t i = 1; i < e->frameTable.Count(); ++i) {
            const FrameRecord& r = e->RecordAt(i);
            if (!Defined(r)) continue;
            EXPECT_TRUE(cells.count(CellOf(r))) << k.id << " record " << i << " slot " << r.textureId << " at "
                                                << r.u << "," << r.v;
            ++shown;
        }
        // At least six filled records per kind, so a table that loaded almost nothing cannot pass
        // by having little to check.
        EXPECT_GT(shown, 5) << k.id;
    }
    // The variants show their own hurt and defeat pictures.
    const std::tuple<int32_t, int32_t, int32_t, int32_t> variants[] = {
        {10092, 30, 105, 45}, {10122, 30, 105, 105}, {10123, 29, 105, 225}, {11060, 43, 140, 20}, {11061, 43, 140, 60}};
    // Each tuple is id, slot, u, v. For example, 10092 must show slot 30 at u 105, v 45 in its
    // hurt, defeated and fade-out records. Only slot and position are compared, not the sprite
    // edges.
    for (const auto& [id, slot, u, v] : variants) {
        auto e = Make(id);
        for (int32_t r : {EnemyState::Hurt, EnemyState::Defeated, EnemyState::FadeOut}) {
            const FrameRecord& rec = e->RecordAt(r);
            EXPECT_EQ(std::tie(rec.textureId, rec.u, rec.v), std::tie(slot, u, v)) << id << " " << r;
        }
    }
    // ... and differ from the first variant of their kind in nothing else.
    for (auto [id, first] : {std::pair{10092, 10091}, {10122, 10121}, {10123, 10121}, {11061, 11060}}) {
        // Every other index, undefined entries included, must equal the base kind's record. 10122
        // and 10123 both compare against 10121, so they may differ from it only in those three
        // pictures.
        auto e = Make(id), base = Make(first);
        for (int32_t i = 1; i < e->frameTable.Count(); ++i)
            if (i != EnemyState::Hurt && i != EnemyState::Defeated && i != EnemyState::FadeOut) {
                EXPECT_TRUE(e->RecordAt(i) == base->RecordAt(i)) << id << " record " << i;
            }
    }
    // The princess and the gimmicks: every picture but the gimmicks' shared
    // rows (slot 31, the standard pictures) is a cell of their layouts.
    for (int32_t id : {101, 20770, 20800, 20780}) {
        // These ids are not in kKinds, so they face only this picture check, not the box rules of
        // the second test.
        auto e = Make(id);
        ASSERT_NE(e, nullptr) << id;
        for (int32_t i = 1; i < e->frameTable.Count(); ++i) {
            const FrameRecord& r = e->RecordAt(i);
            // Records on slot 31 are skipped here, so those shared rows are not checked against
            // any layout by this loop.
            if (!Defined(r) || r.textureId == 31) continue;
            EXPECT_TRUE(cells.count(CellOf(r))) << id << " record " << i << " at " << r.u << "," << r.v;
        }
    }
    // The spawner shows nothing: the one empty texel of slot 0.
    auto maker = Make(10005);
    // Unlike every check above, a filled record of 10005 need not appear in any layout: each of
    // its seven picture fields must be zero, while some other field still makes it Defined.
    for (int32_t i = 1; i < maker->frameTable.Count(); ++i) {
        const FrameRecord& r = maker->RecordAt(i);
        if (!Defined(r)) continue;
        EXPECT_EQ(CellOf(r), (Cell{0, 0, 0, 0, 0, 0, 0})) << i;
    }
}

// Checks, for every kind, the shared hurt, defeat, fade-out and wait records, that each chain
// leads to a filled record, and the boxes on records 230 to 349. It then checks the gimmicks'
// attack boxes.
TEST(EnemyFrames, SharedRecordsChainsAndBoxes) {
    for (const Kind& k : kKinds) {
        // SCOPED_TRACE adds the kind id to every failure raised inside this loop body.
        SCOPED_TRACE(k.id);
        auto e = Make(k.id);
        const FrameRecord& hurt = e->RecordAt(EnemyState::Hurt);
        // Every kind's hurt record goes on to state 220 after 20 ticks. It carries a hurt box of
        // 150 each way but no attack box.
        EXPECT_EQ(std::tie(hurt.nextState, hurt.stateDuration), std::make_tuple(220, 20));
        EXPECT_FALSE(HasAttack(hurt));
        EXPECT_EQ(std::tie(hurt.hurtLeft, hurt.hurtRight, hurt.hurtTop, hurt.hurtBottom),
                  std::make_tuple(-150, 150, -150, 150));
        for (int32_t d : {EnemyState::Defeated, EnemyState::FadeOut}) {
            EXPECT_FALSE(HasAttack(e->RecordAt(d)));
            EXPECT_FALSE(HasHurt(e->RecordAt(d)));
        }
        EXPECT_EQ(e->RecordAt(EnemyState::Defeated).stateDuration, kHeldDuration);
        const FrameRecord& fade = e->RecordAt(EnemyState::FadeOut);
        // 11050 and 11051, the archers of the other file, fade into state 112 after 20 ticks; that
        // is where the archer test sees the body hop back. Every other kind's fade-out has next
        // state 0 after 100.
        if (k.id == 11050 || k.id == 11051) {
            EXPECT_EQ(std::tie(fade.nextState, fade.stateDuration), std::make_tuple(112, 20));
        } else {
            EXPECT_EQ(std::tie(fade.nextState, fade.stateDuration), std::make_tuple(0, 100));
        }
        EXPECT_EQ(e->RecordAt(EnemyState::Wait).stateDuration, kHeldDuration);

        // Every chain leads to a record that exists; the behaviour records
        // carry the touch and hurt boxes, and a body where the kind stands.
        for (int32_t i = 1; i < e->frameTable.Count(); ++i) {
            const FrameRecord& r = e->RecordAt(i);
            if (!Defined(r)) continue;
            // Only positive values are treated as indexes to follow; 0 and -1 are not checked as
            // links.
            if (r.nextFrame > 0) {
                EXPECT_TRUE(Defined(e->RecordAt(r.nextFrame))) << i;
            }
            if (r.nextState > 0) {
                EXPECT_TRUE(Defined(e->RecordAt(r.nextState))) << i;
            }
            // The box rules hold only for indexes 230 to 349. Lower shared records, and 350 and
            // up, are exempt.
            if (i < 230 || i >= 350) continue;
            EXPECT_EQ(std::tie(r.attackLeft, r.attackRight, r.attackTop, r.attackBottom),
                      std::make_tuple(-140, 140, -140, 140)) << i;
            EXPECT_EQ(std::tie(r.hurtLeft, r.hurtRight, r.hurtTop, r.hurtBottom), std::make_tuple(-150, 150, -150, 150))
                << i;
            // For 10041 and 10042, records 250, 251, 258 and 259 must have no body although those
            // kinds are grounded. Every other record of a grounded kind in the range must have
            // one, and floating kinds must never have one.
            const bool lurking = (k.id == 10041 || k.id == 10042) && (i == 250 || i == 251 || i == 258 || i == 259);
            EXPECT_EQ(HasBody(r), k.grounded && !lurking) << i;
            // Where a body exists, it must reach 190 each way.
            if (HasBody(r)) {
                EXPECT_EQ(std::tie(r.bodyLeft, r.bodyRight, r.bodyTop, r.bodyBottom),
                          std::make_tuple(-190, 190, -190, 190)) << i;
            }
        }
    }
    // The gimmicks' touch boxes, in every record they act in; no gimmick
    // has a body or can be hit.
    struct Box {
        int32_t id, first, last, left, right, top, bottom;
    };
    // Each Box gives an id, a first and last record, and the expected attack edges. 20780 to 20783
    // each check one record with one side cut to 100; for example, 20781's record 231 reaches 200
    // to the left but only 100 to the right.
    for (const Box& b : {Box{20770, 230, 249, -200, 200, -200, 200}, Box{20800, 230, 231, -250, 250, -250, 250},
                         Box{20780, 230, 230, -200, 200, -100, 200}, Box{20781, 231, 231, -200, 100, -200, 200},
                         Box{20782, 232, 232, -200, 200, -200, 100}, Box{20783, 233, 233, -100, 200, -200, 200}}) {
        const auto e = Make(b.id);
        for (int32_t i = b.first; i <= b.last; ++i) {
            const FrameRecord& r = e->RecordAt(i);
            EXPECT_EQ(std::tie(r.attackLeft, r.attackRight, r.attackTop, r.attackBottom),
                      std::tie(b.left, b.right, b.top, b.bottom)) << b.id << " " << i;
            // Every record in the span must also lack both a body and a hurt box.
            EXPECT_FALSE(HasBody(r) || HasHurt(r)) << b.id << " " << i;
        }
    }
}

// Pins the timings that behaviour code depends on: state chains as next state plus duration, and
// frame loops as nextFrame cycles with a fixed frameDuration.
TEST(EnemyFrames, TheChainsTheBehavioursRelyOn) {
    struct Chain {
        int32_t id, from, next, duration;
    };
    // a -n-> b (999: held).
    const Chain chains[] = {
        {10041, 230, 231, 20}, {10041, 231, 232, 12}, {10041, 232, -1, 999}, {10041, 233, 230, 12},
        {10042, 250, -1, 999}, {10042, 251, -1, 999}, {10042, 252, -1, 999}, {10042, 253, 254, 20},
        {10042, 254, 255, 12}, {10042, 255, -1, 999}, {10042, 256, 257, 12}, {10042, 257, 258, 20},
        {10042, 258, -1, 999}, {10042, 259, 250, 40}, {10091, 230, 235, 60}, {10091, 233, 235, 60},
        {10091, 231, 235, 60}, {10091, 232, 235, 60}, {10121, 230, 235, 60}, {10121, 232, 235, 60},
        {10121, 233, 235, 60}, {10091, 234, -1, 999}, {10091, 235, 236, 8},  {10091, 236, 230, 20},
        {10092, 250, 251, 40},
        {10092, 251, 252, 8},  {10092, 252, 250, 20}, {10121, 231, 235, 60}, {10121, 235, 236, 8},
        {10121, 236, 230, 12}, {10122, 250, 251, 40}, {10122, 251, 252, 8},  {10122, 252, 250, 12},
        {10123, 270, 271, 40}, {10123, 271, 272, 8},  {10123, 272, 273, 12}, {10123, 273, 270, 12},
        {11050, 230, 231, 40}, {11050, 231, 232, 8},  {11050, 232, 233, 12}, {11050, 233, 230, 12},
        {11050, 110, -1, 999}, {11050, 112, -1, 999}, {11050, 113, -1, 999}, {11051, 250, 251, 20},
        {11051, 253, 254, 12}, {11051, 254, 255, 20}, {11051, 262, 263, 20}, {11051, 265, 250, 12},
        {11080, 230, 231, 20}, {11080, 231, -1, 999}, {11081, 250, 251, 10}, {11081, 251, -1, 999},
        {11070, 230, 232, 60}, {11070, 231, 232, 60}, {11070, 232, 230, 30}, {11070, 233, 230, 30},
        {11071, 250, 252, 60}, {11071, 253, 250, 30}, {11090, 230, 230, 800}, {11090, 231, 230, 800},
        {11091, 252, -1, 999}, {11060, 230, 230, 72}, {11060, 233, 230, 72}, {11060, 234, -1, 999},
        {11060, 235, -1, 999}, {11061, 250, 250, 72}, {11061, 251, 250, 72}, {11061, 252, 250, 72},
        {11061, 253, 250, 72},
        {11060, 231, 230, 72}, {11060, 232, 230, 72}, {11061, 254, -1, 999}, {11061, 255, -1, 999},
        {11060, 350, -1, 999}, {11060, 356, -1, 999}, {10005, 230, 231, 60}, {10005, 231, 232, 60},
        {10005, 232, 231, 60}, {10074, 250, 251, 60}, {10074, 251, 252, 120}, {10074, 252, 251, 120},
        {11072, 270, 271, 60}, {11072, 271, 272, 120}, {11072, 272, 271, 120},
        {11001, 230, -1, 999}, {11001, 231, 233, 8},  {11001, 232, 232, 40}, {11001, 233, 233, 40},
        {11002, 250, 251, 40}, {11002, 251, 250, 80}, {11002, 254, 250, 80}, {11000, 350, -1, 999},
        {11000, 354, -1, 999}, {10060, 230, 231, 40}, {10060, 231, 232, 20}, {10060, 232, 230, 24},
        {10060, 233, 230, 24}, {10072, 230, 232, 60}, {10072, 231, 232, 60}, {10072, 232, 230, 30},
        {10072, 233, 230, 30}, {10072, 250, 250, 96}, {10072, 251, 251, 96}, {20770, 230, -1, 999},
        {20770, 231, -1, 999}, {20770, 232, 233, 2},  {20770, 235, 236, 6},  {20770, 246, 247, 9},
        {20770, 249, 230, 3},  {20800, 230, -1, 999}, {20800, 231, -1, 999}, {20783, 233, -1, 999},
    };
    // nextState and stateDuration are compared together, so a held record must carry exactly -1
    // and 999. The ids outside kKinds (10005, 10074, 11072, 11000 and the gimmicks) are checked
    // only here.
    for (const Chain& c : chains) {
        const auto e = Make(c.id);
        const FrameRecord& r = e->RecordAt(c.from);
        EXPECT_EQ(std::tie(r.nextState, r.stateDuration), std::tie(c.next, c.duration)) << c.id << " " << c.from;
    }
    struct Loop {
        int32_t id, first, last, ticks;
    };
    // nextFrame cycles first .. last every `ticks`.
    const Loop loops[] = {{10091, 230, 233, 6}, {10121, 230, 233, 6}, {11070, 230, 231, 6}, {11070, 232, 233, 6},
                          {11071, 250, 251, 6}, {11090, 230, 231, 6}, {11091, 250, 251, 6}, {11060, 230, 233, 6},
                          {11061, 250, 253, 6}, {11001, 232, 233, 8}, {11002, 251, 254, 8}, {10060, 232, 233, 2},
                          {10072, 230, 231, 6}, {10072, 232, 233, 6}, {10072, 250, 251, 16}, {101, 230, 231, 1},
                          {101, 250, 251, 16}, {101, 270, 271, 12}, {101, 280, 281, 1}};
    for (const Loop& l : loops) {
        auto e = Make(l.id);
        for (int32_t f = l.first; f <= l.last; ++f) {
            // The last record points back to the first. For example, {10091, 230, 233, 6} requires
            // 230→231→232→233→230, each shown 6 ticks, while 101's 230..231 at 1 tick alternates
            // every tick.
            EXPECT_EQ(e->RecordAt(f).nextFrame, f == l.last ? l.first : f + 1) << l.id << " " << f;
            EXPECT_EQ(e->RecordAt(f).frameDuration, l.ticks) << l.id << " " << f;
        }
    }
}
