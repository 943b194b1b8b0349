#pragma once
// The footing windows' drag of a bar (the spread footing's and the pile cap's, one editor): one
// X bar picked with the mouse at a point of its first leg and dragged with snap 5; each iteration
// is one move event over PicArm5 with the left button down. `dipinto`: the picture as shown taken
// after each move, so that its painting is timed too (the desktop takes it at its next paint).
#include <benchmark/benchmark.h>

#include <cmath>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "platform/ui/constants.h"
#include "platform/ui/picture_box.h"
#include "runtime/text.h"

namespace dunor::bench {

template <class Finestra>
void TrascinaFerroPlinto(benchmark::State& st, Finestra& w, bool dipinto) {
    platform::PictureBox& pic = w.Pagina.PicArm5;
    w.chkSnap.SetValue(platform::vbChecked);
    w.txt_snap.SetText("5");
    // An X bar picked at a point of its first leg, away from its vertices.
    const auto& f = Armature.Ferri;
    const int nx = w.Pagina.Ferri().NumFerriDirX;
    int barra = 0;
    double x0 = 0, y0 = 0;
    for (int i = 1; i <= nx && barra == 0; ++i) {
        if (rt::trim(f.TipoFerro(i).str()) != "dir_inf") continue;
        for (double x = f.XVertice(i, 1) + 15; x < f.XVertice(i, 2) - 15 && barra == 0; x += 5) {
            const float px = static_cast<float>(x), py = static_cast<float>(-f.YVertice(i, 1));
            pic.mouse_move(0, 0, px, py);
            pic.mouse_down(platform::vbLeftButton, 0, px, py);
            pic.mouse_up(platform::vbLeftButton, 0, px, py);
            pic.click_at(px, py);
            if (Armature.TipoSelezione == "Long" && Armature.FerroSel >= 1 && Armature.FerroSel <= nx) {
                barra = Armature.FerroSel;
                x0 = x;
                y0 = f.YVertice(i, 1);
            }
        }
    }
    if (barra == 0) return st.SkipWithError("no bar picked");
    pic.mouse_move(0, 0, static_cast<float>(x0), static_cast<float>(-y0));
    pic.mouse_down(platform::vbLeftButton, 0, static_cast<float>(x0), static_cast<float>(-y0));
    const double primo = f.XVertice(barra, 1);
    double k = 0;
    for (auto _ : st) {
        k = std::fmod(k + 0.7, 60);
        pic.mouse_move(platform::vbLeftButton, 0, static_cast<float>(x0 + k), static_cast<float>(-y0 + k / 3));
        if (dipinto) benchmark::DoNotOptimize(pic.image().pixels().data());
        benchmark::DoNotOptimize(f.XVertice(barra, 1));
    }
    if (w.MouseVista(true).stato() != FaseMouse::Trascina) st.SkipWithError("the move was no drag");
    pic.mouse_move(platform::vbLeftButton, 0, static_cast<float>(x0 + 30), static_cast<float>(-y0));
    pic.mouse_up(platform::vbLeftButton, 0, static_cast<float>(x0 + 30), static_cast<float>(-y0));
    if (f.XVertice(barra, 1) == primo) st.SkipWithError("the bar did not move");
    st.counters["bars"] = Armature.NumFerri;
}

}  // namespace dunor::bench
