#include "common/bars/palette.h"

#include <algorithm>

namespace dunor {
namespace {

// The row of a press: 1 … 4, 0 outside.
int Riga(double y) {
    if (y >= 0 && y <= 525) return 1;
    if (y >= 526 && y <= 1065) return 2;
    if (y >= 1066 && y <= 1605) return 3;
    if (y >= 1606 && y <= 2115) return 4;
    return 0;
}

}  // namespace

std::string PulsantePalette(int palette, double x, double y) {
    static const char* longitudinali[4][2] = {
        {"dir_inf", "dir_sup"}, {"pie_inf", "pie_sup"}, {"sup_inf", "inf_sup"}, {"mol_sin", "mol_des"}};
    static const char* staffe[4] = {"sin_des", "sin_centro", "centro_des", "uniforme"};
    const int r = palette == 4 || palette == 5 ? 1 : Riga(y);
    if (r == 0) return "";
    switch (palette) {
        case 1:
            if (x >= 0 && x <= 1470) return longitudinali[r - 1][0];
            if (x > 1470 && x <= 2940) return longitudinali[r - 1][1];
            return "";
        case 2:
            return r == 1 && x >= 0 && x <= 1470 ? "dir_par" : "";
        case 3:
            return x >= 0 && x <= 2955 ? staffe[r - 1] : "";
        case 4: {
            // The stair's ten kinds, five rows of 765 twips; the left column is tested first.
            static const char* scala[5][2] = {{"app_sup", "app_inf"}, {"pie_pos", "pie_neg"}, {"sup_pos", "inf_pos"},
                                              {"sup_neg", "inf_neg"}, {"mol_sin", "mol_des"}};
            const int rs = y >= 0 && y <= 3810 ? std::min(5, static_cast<int>(y / 765) + 1) : 0;
            if (rs == 0) return "";
            if (x >= 0 && x <= 1470) return scala[rs - 1][0];
            if (x >= 1291 && x <= 2940) return scala[rs - 1][1];
            return "";
        }
        case 5:
            // The knee-beam stair's two stirrup arrangements.
            if (x < 0 || x > 2955) return "";
            if (y >= 0 && y <= 525) return "sin_des";
            if (y >= 526 && y <= 1065) return "uniforme";
            return "";
        default:
            return "";
    }
}

}  // namespace dunor

#include <cstdio>

#include "platform/ui/bars.h"

namespace dunor {

void CreaPulsantiPalette(platform::Toolbar& t, int palette) {
    static const char* longitudinali[8][2] = {
        {"dir_inf", "Dritto inferiore"}, {"dir_sup", "Dritto superiore"}, {"pie_inf", "Piegato"},
        {"pie_sup", "Piegato"},          {"sup_inf", "Piegato"},          {"inf_sup", "Piegato"},
        {"mol_sin", "Molla sbalzo sinistro"}, {"mol_des", "Molla sbalzo destro"}};
    static const char* staffe[4] = {"sin_des", "sin_centro", "centro_des", "uniforme"};
    if (t.ButtonCount() > 0) return;
    char chiave[32];
    if (palette == 1) {
        for (int i = 0; i < 8; ++i) {
            std::snprintf(chiave, sizeof chiave, "TraveCon_ImageList1_%02d", i + 1);
            auto& b = t.add_button(chiave, "", platform::tbrCheck);
            b.SetToolTipText(longitudinali[i][1]);
            b.SetTag(longitudinali[i][0]);
            b.SetWidth(1470);
        }
        t.set_geometry_twips(0, 0, 2940, 2115);
    } else if (palette == 2) {
        auto& b = t.add_button("TraveCon_ImageList1_09", "", platform::tbrCheck);
        b.SetToolTipText("Dritto di parete");
        b.SetTag("dir_par");
        b.SetWidth(1470);
        t.set_geometry_twips(0, 0, 2940, 525);
    } else if (palette == 3) {
        for (int i = 0; i < 4; ++i) {
            std::snprintf(chiave, sizeof chiave, "TraveCon_ImageList3_%02d", i + 1);
            auto& b = t.add_button(chiave, "", platform::tbrCheck);
            b.SetTag(staffe[i]);
            b.SetWidth(2955);
        }
        t.set_geometry_twips(0, 0, 2955, 2115);
    } else if (palette == 4) {
        // The stair's ten kinds in two columns, captioned by their descriptions.
        static const char* scala[10][2] = {
            {"app_sup", "Spezzone sup."}, {"app_inf", "Spezzone inf."}, {"pie_pos", "Piegato +"},
            {"pie_neg", "Piegato -"},     {"sup_pos", "Superiore +"},   {"inf_pos", "Inferiore +"},
            {"sup_neg", "Superiore -"},   {"inf_neg", "Inferiore -"},   {"mol_sin", "Molla sin."},
            {"mol_des", "Molla des."}};
        const char* suggerimenti[10] = {"Spezzone superiore", "Spezzone inferiore", "Piegato", "Piegato",
                                        "Ferro superiore",    "Ferro inferiore",    "Ferro superiore",
                                        "Ferro inferiore",    "Molla sbalzo sinistro", "Molla sbalzo destro"};
        for (int i = 0; i < 10; ++i) {
            auto& b = t.add_button("", scala[i][1], platform::tbrCheck);
            b.SetToolTipText(suggerimenti[i]);
            b.SetTag(scala[i][0]);
            b.SetWidth(1470);
        }
        t.set_geometry_twips(0, 0, 2940, 3810);
    } else if (palette == 5) {
        static const char* staffe_scala[2][3] = {{"sin_des", "TraveCon_ImageList3_01", "Gruppo 3 blocchi differenziati"},
                                                 {"uniforme", "TraveCon_ImageList3_04", "Blocco uniforme"}};
        for (const auto& k : staffe_scala) {
            auto& b = t.add_button(k[1], "", platform::tbrCheck);
            b.SetToolTipText(k[2]);
            b.SetTag(k[0]);
            b.SetWidth(2955);
        }
        t.set_geometry_twips(0, 0, 2955, 1065);
    }
}

}  // namespace dunor
