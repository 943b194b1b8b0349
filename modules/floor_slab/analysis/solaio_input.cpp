#include "modules/floor_slab/analysis/solaio_input.h"

#include "common/util/numeri_input.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

const std::array<AcciaioSolaio, 5> kAcciaiSolaio{{{"B450C", "B450C", 2600, 4500},
                                                  {"Fe B44k", "FeB44k", 2600, 4300},
                                                  {"Fe B38k", "FeB38k", 2200, 3750},
                                                  {"Fe B32k", "FeB32k", 1600, 3150},
                                                  {"Fe B22k", "FeB22k", 1200, 2150}}};

const std::array<ClasseSolaio, 16> kClassiSolaio{{{"C8/10", 100},  {"C12/15", 150}, {"C16/20", 200}, {"C20/25", 250},
                                                  {"C25/30", 300}, {"C28/35", 350}, {"C32/40", 400}, {"C35/45", 450},
                                                  {"C40/50", 500}, {"C45/55", 550}, {"C50/60", 600}, {"C55/67", 670},
                                                  {"C60/75", 750}, {"C70/85", 850}, {"C80/95", 950}, {"C90/105", 1050}}};

double ValoreCasellaSolaio(std::string_view testo) { return rt::typed_number(testo); }

void AcquisisciParametri(DatiSolaio& d) {
    for (int i = 0; i < kNumCampiSolaio; ++i)
        if (double* v = CampoDellaCasella(kCampiCaselleSolaio, d, i))
            *v = ValoreCasellaSolaio(d.TestoDati[i]);
}

double ValoreCellaSolaio(std::string_view testo) { return NumeroEntrambiSeparatori(testo); }

std::string TestoCellaSolaio(double v) { return rt::number_text(v); }

std::optional<int> CampateDaTestoSolaio(std::string_view testo) {
    const double v = ValoreCasellaSolaio(testo);
    if (!(v >= 0.5 && v < kMaxCampateSolaio + 0.5)) return std::nullopt;
    const int n = rt::cint(v);
    if (n < 1) return std::nullopt;  // 0.5 rounds to 0
    return n;
}

std::string MessaggioCampateSolaio() {
    return "Il numero di campate deve essere compreso fra 1 e " + std::to_string(kMaxCampateSolaio) + ".";
}

std::array<double, 4> TensioniAutomaticheSolaio(double Rck) { return TensioniAmmissibiliDaRck(Rck); }

int VoceAcciaioSolaio(double Fyk) {
    for (int i = 0; i < static_cast<int>(kAcciaiSolaio.size()); ++i)
        if (kAcciaiSolaio[i].Fyk == Fyk) return i;
    return -1;
}

int VoceClasseSolaio(double Rck) {
    for (int i = 0; i < static_cast<int>(kClassiSolaio.size()); ++i)
        if (kClassiSolaio[i].Rck == Rck) return i;
    return -1;
}

int SchedaCasellaSolaio(int i) {
    if ((i >= 0 && i <= 6) || (i >= 22 && i <= 26)) return 0;
    if (i >= 7 && i < kNumCampiSolaio) return 1;
    return -1;
}

int ProssimaCasellaSolaio(int i, bool stati_limite) {
    static constexpr std::array<int, 7> kElasticiTA{0, 1, 2, 3, 4, 5, 6};
    static constexpr std::array<int, 7> kElasticiSL{0, 1, 22, 23, 24, 25, 26};
    static constexpr std::array<int, 17> kGeometrici{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 27, 28};
    const auto dopo = [i](const auto& giro) {
        for (std::size_t k = 0; k < giro.size(); ++k)
            if (giro[k] == i) return giro[(k + 1) % giro.size()];
        return -1;
    };
    if (SchedaCasellaSolaio(i) == 1) return dopo(kGeometrici);
    return stati_limite ? dopo(kElasticiSL) : dopo(kElasticiTA);
}

int FiltraTastoCellaSolaio(int tasto, std::string_view testo, std::string_view selezione, int caret, bool colonna_nome) {
    if (colonna_nome) {
        if (tasto >= 'a' && tasto <= 'z') return tasto - 'a' + 'A';
        if (tasto >= 'A' && tasto <= 'Z') return tasto;
    }
    return FiltraTastoCellaNumero(tasto, testo, selezione, caret);
}

bool TestoCellaAmmesso(std::string_view testo, bool colonna_nome) {
    if (colonna_nome) return true;
    const std::string t = rt::trim(testo);
    int separatori = 0;
    for (char c : t) {
        if (c == '.' || c == ',') {
            if (++separatori > 1) return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace dunor
