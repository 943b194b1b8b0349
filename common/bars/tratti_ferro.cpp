#include "common/bars/tratti_ferro.h"

#include <cmath>
#include <string>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_vista.h"
#include "platform/ui/component.h"

namespace dunor::ferri {

platform::Surface& pic_armatura() {
    auto* pic = dynamic_cast<platform::Surface*>(Vista.PicArmatura);
    if (pic == nullptr)
        rt::raise(rt::kInvalidCall, Vista.PicArmatura == nullptr ? "PicArmatura is not set: no reinforcement picture"
                                                                 : "PicArmatura is not a picture box");
    return *pic;
}

void tratto(platform::Surface& pic, double ax, double ay, double bx, double by, int colore, const Foglio& foglio,
            double sinistra) {
    auto& d = Disegno;
    d.X1 = ax;
    d.Y1 = ay;
    d.X2 = bx;
    d.Y2 = by;
    pic.line(ax, -ay, bx, -by, platform::qb_color(colore));
    if (Vista.DisegnoEsecutivo) {
        d.X1Ass = foglio.xoff + ax - sinistra;
        d.Y1Ass = foglio.yoff + ay;
        d.X2Ass = foglio.xoff + bx - sinistra;
        d.Y2Ass = foglio.yoff + by;
        Linea();
    }
}

int colore_ferro(double colore) { return rt::cint(colore); }

void font_etichetta(platform::Surface& pic, std::string_view nome, double colore, double dimensione, bool grassetto) {
    if (!(colore >= 0 && colore <= 0xFFFFFF && colore == std::floor(colore)))
        rt::raise(rt::kInvalidCall, "label colour " + rt::number_text(colore) + " is not a colour value 0..16777215");
    pic.set_font_name(rt::trim(nome));
    pic.set_fore_color(static_cast<platform::Color>(colore));
    if (dimensione > 0) pic.set_font_size(dimensione);
    pic.set_font_bold(grassetto);
}

void stampa(platform::Surface& pic, double x, double yv, std::string_view testo) {
    pic.set_current_x(x);
    pic.set_current_y(yv);
    pic.print(testo);
}

void testo_foglio(std::string_view testo, double x, double y, double altezza, double angolo) {
    auto& d = Disegno;
    d.TestoDis = std::string(testo);
    d.XTesto = x;
    d.YTesto = y;
    d.AltezzaTesto = altezza;
    d.AngoloTesto = angolo;
    Testo();
}

bool gruppo_estensioni(std::string_view t) {
    for (std::string_view v : {"dir_inf", "dir_sup", "pie_inf", "pie_sup", "sup_inf", "inf_sup", "sta_pli",
                               "pie_med", "pie_des", "dir_des", "dir_sin", "fer_den", "fer_aeI", "fer_aeE"})
        if (t == v) return true;
    return false;
}

bool gruppo_codici(std::string_view t) {
    for (std::string_view v : {"app_inf", "app_sup", "pie_neg", "pie_pos", "sup_pos", "inf_pos", "sup_neg", "inf_neg"})
        if (t == v) return true;
    return false;
}

bool finisce_sin_des(std::string_view tipo) {
    const std::string fine = rt::right(tipo, 4);
    return fine == "_sin" || fine == "_des";
}

bool ferro_attesa(std::string_view tipo) {
    return Metodo.FerriAttesa && Modulo.IndiceModulo == 12 && finisce_sin_des(tipo);
}

}  // namespace dunor::ferri
