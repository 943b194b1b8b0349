// The zoom history of the beam's drawing picture.
#include <gtest/gtest.h>

#include "common/drawing/storia_zoom.h"

namespace dunor {
namespace {

TEST(StoriaZoom, InThenBackGivesTheViewExactly) {
    StoriaZoom s;
    const VistaZoom v{300.25, 400.5, -10.75, 20.125};
    SalvaVista(s, v);
    const VistaZoom piu = Ingrandisci(v, 1.5);
    // The same centre, 1/1.5 of the width and height.
    EXPECT_DOUBLE_EQ(piu.left + piu.larghezza / 2, v.left + v.larghezza / 2);
    EXPECT_DOUBLE_EQ(piu.top + piu.altezza / 2, v.top + v.altezza / 2);
    EXPECT_DOUBLE_EQ(piu.larghezza, v.larghezza / 1.5);
    // Zoom out after zoom in restores the size.
    const VistaZoom meno = Ingrandisci(piu, 1 / 1.5);
    EXPECT_NEAR(meno.larghezza, v.larghezza, 1e-9);
    EXPECT_NEAR(meno.altezza, v.altezza, 1e-9);
    VistaZoom indietro;
    ASSERT_TRUE(VistaPrecedente(s, indietro));
    EXPECT_EQ(indietro, v);  // the values are single-precision exact here
    EXPECT_EQ(s.livello, 0);
    // Nothing saved: the level stays 0 and no view comes back.
    EXPECT_FALSE(VistaPrecedente(s, indietro));
    EXPECT_EQ(s.livello, 0);
}

TEST(StoriaZoom, AboveAHundredTheLastEntryHoldsTheLatestView) {
    StoriaZoom s;
    for (int i = 1; i <= 105; ++i) SalvaVista(s, {double(i), 1, 0, 0});
    EXPECT_EQ(s.livello, 100);
    VistaZoom v;
    ASSERT_TRUE(VistaPrecedente(s, v));
    EXPECT_EQ(v.altezza, 105);
    ASSERT_TRUE(VistaPrecedente(s, v));
    EXPECT_EQ(v.altezza, 99);
    ASSERT_TRUE(VistaPrecedente(s, v));
    EXPECT_EQ(v.altezza, 98);
}

}  // namespace
}  // namespace dunor
