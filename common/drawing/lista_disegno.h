#pragma once
// The display list of a drawing pass in memory, as zoom and pan redraw it: each segment, text
// stroke, circle and arc of "Data.dis" once, in view coordinates (Y down), with the index of its
// pen in a small table instead of a state of its own; the texts are their strokes, laid out when
// the pass drew them. The file stays what tests and a later session read; a redraw within the
// session never reads it back.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/drawing/record_dis.h"
#include "platform/draw/surface.h"

namespace dunor {

class ListaDisegno {
public:
    ListaDisegno();

    // One record, as written to the file. A record that a redraw could not draw as the file's
    // replay would (a colour outside the palette, a value that is not finite, an arc angle beyond
    // ±2π) makes the list unfaithful: its redraws then replay the file record by record.
    void aggiungi(const RecordDis& r);
    // The list complete: the spare capacity goes.
    void chiudi();

    bool fedele() const { return fedele_; }
    long record() const { return record_; }  // every record, texts included
    const std::shared_ptr<platform::OpBatch>& primitive() const { return batch_; }
    std::size_t memoria() const { return sizeof(*this) + batch_->memory_bytes() + alti_.capacity() * sizeof(double); }

    // The pen table: width 1 or 2, and the fill colour in force (a palette index, or kRiempimentoVista:
    // the picture's own, until the first circle).
    static constexpr int kRiempimentoVista = 16;
    static int penna(int larghezza, int riempimento) { return (larghezza - 1) * 17 + riempimento; }
    static constexpr int kPenne = 34;

    // What each item was in the file: its kind and palette colour, packed in the item's tag.
    enum Tipo : std::uint8_t { LineaPrima = 0, LineaSeconda = 1, LineaTesto = 2, CerchioDis = 3, ArcoDis = 4 };
    static Tipo tipo(const platform::BatchItem& it) { return static_cast<Tipo>(it.tag >> 4); }
    static int colore(const platform::BatchItem& it) { return it.tag & 0x0F; }

    // What a replay of the whole list leaves behind (the last record's values), and the extents'
    // widening by the segments of the first coordinate set.
    struct Fine {
        bool colore = false;
        int ColoreDis = 0;
        bool prima = false, seconda = false, centro = false;  // X1..Y2 of a segment; X1, Y1 of a centre
        double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        double X1Ass = 0, Y1Ass = 0, X2Ass = 0, Y2Ass = 0;
        bool larghezza = false;
        int draw_width = 1;
        bool cerchio = false;
        int fill = 0;
        bool estensioni = false;
        double xmin = 0, xmax = 0, vmin = 0;
    };
    const Fine& fine() const { return fine_; }
    // The highest view Y of each segment of the first set that passed all those before it: only
    // these can move the top of the extents, whatever it was before the redraw.
    const std::vector<double>& alti() const { return alti_; }

    // The box of what the list draws, in view coordinates (Y down): every segment and text
    // stroke, every circle whole, every arc by the part of its circle it sweeps (and the centre
    // when it draws a radius), as a view without distortion shows them; the same entities the
    // DXF holds. Nothing without an item.
    struct Riquadro {
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    };
    std::optional<Riquadro> disegnato() const;

private:
    std::shared_ptr<platform::OpBatch> batch_;
    std::vector<double> alti_;
    Fine fine_;
    long record_ = 0;
    int riempimento_ = kRiempimentoVista;
    bool fedele_ = true;
};

}  // namespace dunor
