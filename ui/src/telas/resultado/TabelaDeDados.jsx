// The data read from the input, one row per label and value.
export function TabelaDeDados({ dados }) {
  return (
    <div class="card" style={{ marginBlockStart: '16px', overflow: 'hidden' }}>
      <table class="smart">
        <tbody>
          {dados.map((d, i) => (
            <tr key={i}>
              <td style={{ width: '34%', color: 'rgb(var(--muted))' }}>{d.rotulo}</td>
              <td style={{ fontWeight: 500, overflowWrap: 'anywhere' }}>
                <bdi>{d.valor}</bdi>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
