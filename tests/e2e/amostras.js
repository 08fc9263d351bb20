// Inputs the end-to-end tests and the screenshots share.

export const RLO = '\u202E';
export const NOME = 'Microsoft account team';
export const ENDERECO = 'no-reply@microsoft-conta.top';
// An attachment whose name opens with a right-to-left override: "gnp.exe" would show as "exe.png".
export const ANEXO = `${RLO}gnp.exe`;

// A saved e-mail from a look-alike sender with that attachment.
export const EMAIL_COM_ANEXO_INVERTIDO = [
  `From: "${NOME}" <${ENDERECO}>`,
  'To: ana@example.com',
  'Subject: Sua fatura',
  'Date: Mon, 14 Dec 2026 10:00:00 -0300',
  'MIME-Version: 1.0',
  'Content-Type: multipart/mixed; boundary="limite"',
  '',
  '--limite',
  'Content-Type: text/plain; charset=utf-8',
  '',
  'Veja a fatura no anexo.',
  '--limite',
  `Content-Type: application/octet-stream; name*=UTF-8''${encodeURIComponent(ANEXO)}`,
  `Content-Disposition: attachment; filename*=UTF-8''${encodeURIComponent(ANEXO)}`,
  'Content-Transfer-Encoding: base64',
  '',
  'TVqQAA==',
  '--limite--',
  '',
].join('\r\n');
