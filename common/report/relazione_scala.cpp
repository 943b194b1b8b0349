#include "common/report/relazione_scala.h"

#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

std::string CellaScala(std::string_view testo, int spazi, int dimensione) {
    return "{\\f1\\fs" + std::to_string(dimensione) + " " + std::string(testo) + "}" + std::to_string(spazi);
}

std::string DatoScala(double v, int decimali) {
    const std::string proprio = rt::number_text(v);
    const std::size_t sep = proprio.find(rt::decimal_separator());
    const bool esponente = proprio.find_first_of("Ee") != std::string::npos;
    const int suoi = sep == std::string::npos ? 0 : static_cast<int>(proprio.size() - sep - 1);
    if (esponente || suoi <= decimali || suoi > 3)
        return rt::format_number(v, decimali > 0 ? "0." + std::string(static_cast<std::size_t>(decimali), '0') : "0");
    return proprio;
}

std::string DatoScalaSegnato(double v, int decimali) { return (v >= 0 ? " " : "") + DatoScala(v, decimali); }

int SpaziGeometriaScala(int lunghezza) { return 18 - ((lunghezza + 6) % 7); }

std::vector<TrattoGeometriaScala> TrattiGeometriaScala(double LuceSbalzoSx, double LucePianerottoloSx, double LuceRampa,
                                                       double LucePianerottoloDx, double LuceSbalzoDx) {
    std::vector<TrattoGeometriaScala> t;
    if (LuceSbalzoSx > 0) t.push_back({"Sbalzo sx", LuceSbalzoSx});
    if (LucePianerottoloSx > 0) t.push_back({"Pianerottolo sx", LucePianerottoloSx});
    t.push_back({"Rampa", LuceRampa});
    if (LucePianerottoloDx > 0) t.push_back({"Pianerottolo dx", LucePianerottoloDx});
    if (LuceSbalzoDx > 0) t.push_back({"Sbalzo dx", LuceSbalzoDx});
    return t;
}

TableCells TabellaGeometriaScala(const std::vector<TrattoGeometriaScala>& tratti, double AltezzaSolaio,
                                 double MomentoInerzia) {
    const int R = 3 + static_cast<int>(tratti.size());
    TableCells T(4, R);
    T(1, 1) = CellaScala("Tratto", 21);
    T(2, 1) = CellaScala("Luce", 15);
    T(3, 1) = CellaScala("H sez.", 14);
    T(4, 1) = CellaScala("Inerzia", 12);
    T(1, 2) = "\r";
    T(2, 2) = CellaScala("[cm]", 15);
    T(3, 2) = CellaScala("[cm]", 15);
    T(4, 2) = CellaScala("[cm\\up5\\fs12 4\\fs17\\dn0 ]", 14);
    T(4, 3) = "\r";
    const auto numero = [](const std::string& s) { return CellaScala(s, SpaziGeometriaScala(static_cast<int>(s.size()))); };
    for (std::size_t k = 0; k < tratti.size(); ++k) {
        const int r = 4 + static_cast<int>(k);
        T(1, r) = CellaScala(tratti[k].Nome, 2);
        T(2, r) = numero(DatoScala(tratti[k].Luce, 0));
        T(3, r) = numero(DatoScala(AltezzaSolaio, 1));
        T(4, r) = numero(rt::format_number(100000000.0 * MomentoInerzia, "0"));
    }
    return T;
}

}  // namespace dunor
