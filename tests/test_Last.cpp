// SPDX-License-Identifier: GPL-2.0-or-later
// Many searches in a row: no zombie, no descriptor and no memory may pile
// up, and the window must still answer afterwards.
#include "Fenster.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

using oberflaeche::Klicken;

constexpr int Runden = 500;

// Bytes on the heap in use right now. The resident size would not do:
// the address sanitizer holds freed memory back for a long while.
long Speicher()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long>(mallinfo2().uordblks);
#endif
}

class LastTest : public FensterTest {
protected:
    // One round first, so that what the toolkit sets up once is counted
    // in the starting figures.
    void Vorlauf()
    {
        terminal.NichtAusfuehren();  // the script itself is not under load here
        oberflaeche::Zeigen(form->Window());
        Klicken(form->BitBtnStart.Widget());
        Klicken(form->ButtonAbbruch.Widget());
        deskriptoren_ = hilfen::OffeneDeskriptoren();
        speicher_ = Speicher();
    }

    void Nachher(std::size_t erlaubteZombies)
    {
        EXPECT_LE(hilfen::Zombies().size(), erlaubteZombies);
        EXPECT_EQ(hilfen::OffeneDeskriptoren(), deskriptoren_);
        // The toolkit caches up to some 150 KiB for its drawing and trims
        // the cache by itself later; half a KiB kept per round would show.
        EXPECT_LT(Speicher() - speicher_, 256 * 1024) << "bytes more than after the first round";
        oberflaeche::Tippen(form->EditSuchDatei.Widget(), "x");
        EXPECT_EQ(form->StatusBar.Text(), meldung::Suchdatei) << "the window still answers";
    }

private:
    int deskriptoren_ = 0;
    long speicher_ = 0;
};

TEST_F(LastTest, StartUndAbbruchImWechsel)
{
    Vorlauf();
    for (int runde = 0; runde < Runden; ++runde) {
        Klicken(form->BitBtnStart.Widget());
        ASSERT_EQ(form->StatusBar.Text(), meldung::Suche) << "round " << runde;
        Klicken(form->ButtonAbbruch.Widget());
        ASSERT_EQ(form->StatusBar.Text(), meldung::Abbruch) << "round " << runde;
    }
    // An abort can come before a terminal has written its record: the
    // last round gives it the time to show that terminals really ran.
    Klicken(form->BitBtnStart.Widget());
    EXPECT_TRUE(oberflaeche::WartenBis([&] { return terminal.Aufrufe() > 0; })) << "no terminal ran";
    Klicken(form->ButtonAbbruch.Widget());
    Nachher(0);
}

TEST_F(LastTest, TerminalsDieVonSelbstEnden)
{
    terminal.NichtHalten();
    Vorlauf();
    for (int runde = 0; runde < Runden; ++runde) {
        Klicken(form->BitBtnStart.Widget());
        ASSERT_EQ(form->StatusBar.Text(), meldung::Suche) << "round " << runde;
        // The next start finds this terminal ended and collects it.
        const pid_t pid = form->Process.ProcessID();
        ASSERT_TRUE(oberflaeche::WartenBis([&] { return hilfen::ProzessZustand(pid) == 'Z'; })) << "round " << runde;
    }
    Nachher(1);  // the last one waits to be collected at the next start
}

}  // namespace
