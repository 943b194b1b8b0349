#include "common/report/legami_materiali.h"

namespace dunor::relazione {

namespace {

constexpr const char* kVoce = "\r\n\t\t\t\xE2\x80\xA2 ";

// "σ-ε".
void diagramma(ScrittoreRelazione& w) {
    w.simbolo("s");
    w.testo("-");
    w.simbolo("e");
}

// A Greek letter with its subscript and what follows them.
void simbolo_pedice(ScrittoreRelazione& w, const char* lettera, const char* pedice, const std::string& dopo) {
    w.simbolo(lettera);
    w.pedice(pedice);
    w.testo(dopo);
}

}  // namespace

void LegameCalcestruzzo(ScrittoreRelazione& w, const MaterialiCalcolo& m) {
    w.testo(std::string("\tCalcestruzzo:") + kVoce + "diagramma ");
    diagramma(w);
    w.testo(std::string(" parabola-rettangolo") + kVoce + "fattore per carichi di lunga durata ");
    w.simbolo("a");
    w.testo(std::string(" = 0,85") + kVoce + "fattore di sicurezza del materiale ");
    simbolo_pedice(w, "g", "c", " = " + w.F(m.GammaC, "0.00") + kVoce + "allungamenti specifici: ");
    simbolo_pedice(w, "e", "c2", " = " + w.F(100 * m.EpsC2, "0.0") + "%; ");
    simbolo_pedice(w, "e", "cu", " = " + w.F(100 * m.EpsCu, "0.00") + "%");
}

void LegameAcciaio(ScrittoreRelazione& w, const MaterialiCalcolo& m) {
    w.testo(std::string("\tAcciaio:") + kVoce + "diagramma ");
    diagramma(w);
    w.testo(" " + m.LegameAcciaio + kVoce + "fattore di sicurezza del materiale ");
    simbolo_pedice(w, "g", "s", " = " + w.F(m.GammaS, "0.00") + kVoce + "allungamenti specifici: ");
    simbolo_pedice(w, "e", "yd", " = " + w.F(100 * m.EpsYd, "0.000") + "%; ");
    simbolo_pedice(w, "e", "ud", " = " + w.F(100 * m.EpsUd, "0.00") + "%");
}

}  // namespace dunor::relazione
