// The data read from the input, one row per label and value.
import { TextoNoIdioma } from '../../idiomaDoResultado.jsx';
import { TextoDoUsuario } from '../../textoDeFora.jsx';

// A value takes its direction from its own letters: an address reads left to right in any result.
// Values are read from what was checked, so their direction controls are shown, not applied.
export function TabelaDeDados({ dados, idiomas }) {
  return (
    <div class="card" style={{ marginBlockStart: '16px', overflow: 'hidden' }}>
      <table class="smart">
        <tbody>
          {dados.map((d, i) => (
            <tr key={i}>
              <td style={{ width: '34%', color: 'rgb(var(--muted))' }}>
                <TextoNoIdioma idioma={idiomas[i]}>{d.rotulo}</TextoNoIdioma>
              </td>
              <td style={{ fontWeight: 500, overflowWrap: 'anywhere' }}>
                <TextoDoUsuario texto={d.valor} lang={idiomas[i] ?? undefined} />
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
