#include "modules/sections/dialogs/area_staffe.h"

#include <numbers>

#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor::sez {

double AreaStaffa(int diametro_mm, int bracci) {
    const double d = diametro_mm / 10.0;
    return bracci * std::numbers::pi * d * d / 4;
}

void SceltaStaffe::Mostra() {
    mostrato_d_ = apertura_d_ = confermato_d_;
    mostrato_b_ = apertura_b_ = confermato_b_;
}

void SceltaStaffe::Scegli(int indice_diametro, int indice_bracci) {
    if (indice_diametro >= 0 && indice_diametro < static_cast<int>(kDiametriStaffe.size())) mostrato_d_ = indice_diametro;
    if (indice_bracci >= 0 && indice_bracci < static_cast<int>(kBracciStaffe.size())) mostrato_b_ = indice_bracci;
}

std::string SceltaStaffe::Conferma() {
    confermato_d_ = mostrato_d_;
    confermato_b_ = mostrato_b_;
    return rt::format_number(AreaStaffa(Diametro(), Bracci()), "0.00");
}

void SceltaStaffe::Annulla() {
    mostrato_d_ = apertura_d_;
    mostrato_b_ = apertura_b_;
}

std::string SceltaStaffe::TestoArea() const {
    const int d = static_cast<int>(rt::val(kDiametriStaffe[mostrato_d_]));
    const int b = static_cast<int>(rt::val(kBracciStaffe[mostrato_b_]));
    return rt::format_number(AreaStaffa(d, b), "0.00") + " cm²";
}

int SceltaStaffe::Diametro() const { return static_cast<int>(rt::val(kDiametriStaffe[confermato_d_])); }
int SceltaStaffe::Bracci() const { return static_cast<int>(rt::val(kBracciStaffe[confermato_b_])); }

}  // namespace dunor::sez
