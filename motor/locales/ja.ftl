# Marlowen Korvane: 分析エンジンのフレーズ(日本語)。
# 言語が変わるのは画面表示だけです。エンジンが探す詐欺のフレーズはコードの中にあり、
# boleto、PIX、CPF、CNPJ はどの言語でもブラジルのものです。

## 確認したものの種類

tipo-mensagem = メッセージ
tipo-link = リンク
tipo-email = メール
tipo-boleto = ボレート
tipo-pix = PIX コード
tipo-chave-pix = PIX キー
tipo-dominio = ドメイン

## 結果

resumo-alto = 詐欺の強い兆候があります。クリックせず、支払わず、コードやパスワードを伝えないでください。
resumo-atencao = 注意すべき兆候があります。クリック、支払い、返信の前に、別の方法で確認してください。
resumo-sem-sinais = 既知の詐欺の兆候は見つかりませんでした。安全だという保証ではありません。迷ったら公式の窓口で確認してください。
risco-alto = 高リスク
risco-atencao = 注意
risco-sem-sinais = 既知の兆候なし
gravidade-grave = 重大
gravidade-atencao = 注意
gravidade-bom = 安心材料
gravidade-info = 情報

## アドバイス

conselho-geral = 迷ったら、同じ経路で返信しないでください。公式の連絡先(銀行のアプリ、自分で入力したサイト、カード裏面の番号)を自分で調べて問い合わせてください。
conselho-ligar-numero-antigo = 以前から知っている番号に、メッセージではなく音声通話で電話してください。本人と話すまで、新しい番号には支払わないでください。
conselho-falsa-central = 電話を切り、カード裏面の番号か銀行のアプリから、自分で銀行に連絡してください。銀行が「安全な口座」へお金を移すよう求めることは決してありません。
conselho-codigo = コードは誰にも教えないでください。WhatsApp では、設定 > アカウント > 2段階認証 で2段階認証をオンにしてください。
conselho-encomenda = 荷物の追跡は、郵便局や配送会社の公式サイトまたはアプリに、追跡番号を自分で入力して行ってください。
conselho-nao-abra-links = メッセージ内のリンクは開かないでください。必要なら、公式サイトや公式アプリに自分でアクセスしてください。
conselho-beneficiario = 支払う前に、銀行のアプリで受取人(受益者)の名前と CNPJ を読んでください。請求した会社でなければ支払わず、その会社の公式サイトかアプリで再発行を受けてください。
conselho-beneficiario-arrecadacao = 支払う前に、銀行のアプリで受け取る会社や公的機関の名前を確認してください。電気・水道の料金や税金は、公式サイトで再発行できます。
conselho-confirmar-pix = PIX を確定する前に、銀行のアプリで受取人の名前と CPF または CNPJ を読んでください。思っていた相手でなければ取り消してください。
conselho-anexos = 怪しいメールの添付ファイルは開かないでください。大事な用件なら、その会社のサイトかアプリに自分でアクセスしてください。
conselho-endereco-oficial = { $marca } に連絡するには、公式アドレス({ $oficial })を自分で入力するか、公式アプリを使ってください。
conselho-endereco-verdadeiro = { $marca } の本当のアドレスは { $oficial } です。リンクからはアクセスしないでください。
conselho-nao-instale = リンクで送られてきたアプリはインストールしないでください。公式ストア(Google Play、App Store)か、自分で入力した公式サイトからだけダウンロードしてください。
conselho-ja-abriu-link = すでにリンクを開いてパスワードやカード情報を入力した場合は、今すぐパスワードを変更し、カード裏面の番号で銀行に知らせてください。

## メッセージの手口

sinal-urgencia-titulo = 急がせる・脅す
sinal-urgencia-explicacao = 詐欺は「今日中」「凍結」「最後のチャンス」などで急がせ、考える前に行動させようとします。まともな会社は時間をくれますし、ほかの窓口も用意しています。
sinal-pede-codigo-titulo = コードやパスワードを求めている
sinal-pede-codigo-explicacao = 銀行、店、アプリ、公的機関が、SMS で届いたコード、パスワード、トークンを尋ねることはありません。コードを持つ人はアカウントに入れます。WhatsApp のアカウントはこうして乗っ取られます。
sinal-pede-dinheiro-titulo = 支払いや送金を求めている
sinal-pede-dinheiro-explicacao = メッセージが PIX、送金、ボレート、ギフトカード、暗号資産を求めています。支払う前に、別の方法(以前からの番号への電話、公式アプリ)で相手に確認してください。
sinal-numero-novo-titulo = 「番号を変えました」
sinal-numero-novo-explicacao = 家族や友人を名乗り、新しい番号だと言ってきます。WhatsApp で最も多い詐欺の始まりで、すぐにお金の話になります。
sinal-premio-titulo = 賞金・利益・楽なお金
sinal-premio-explicacao = 応募していない抽選の賞金、保証された利益、簡単な副収入、忘れられたお金はおとりです。受け取るためと言って、必ず手数料か個人情報を求めてきます。
sinal-falsa-central-titulo = 銀行やセキュリティ部門を名乗っている
sinal-falsa-central-explicacao = 「不審な購入」「セキュリティセンター」「登録情報の更新」は、偽のコールセンターの決まり文句です。電話を切り、カード裏面の番号に自分でかけてください。
sinal-falsa-entrega-titulo = 荷物の保留・配送料
sinal-falsa-entrega-explicacao = 荷物が止められているとしてリンクから手数料を請求するメッセージは偽物です。郵便局や配送会社が輸入税を請求するのは公式サイトかアプリだけで、SMS で請求することはほとんどありません。
sinal-ameaca-oficial-titulo = 借金・罰金・書類で脅している
sinal-ameaca-oficial-explicacao = 「CPF の取り消し」「罰金」「借金」「訴訟」「呼び出し」をメッセージで伝えるのはおとりです。公的機関は政府の公式ポータルか郵便で通知し、WhatsApp でリンクから支払いを求めることはありません。
sinal-acesso-remoto-titulo = アプリのインストールやアクセス許可を求めている
sinal-acesso-remoto-explicacao = AnyDesk、TeamViewer、「セキュリティアプリ」のインストールを求めるのは「見えない手」の詐欺です。これを使って詐欺師がスマートフォンを操作し、送金します。
sinal-segredo-titulo = 秘密にするよう求めている
sinal-segredo-explicacao = 「誰にも言わないで」は、信頼できる人が詐欺に早く気づくのを防ぐための言葉です。
sinal-emprego-facil-titulo = 簡単すぎる仕事や報酬つきタスク
sinal-emprego-facil-explicacao = 動画への「いいね」、商品の評価、タスクでお金がもらえるという話はタスク詐欺です。最初は少額が支払われ、その後、残りを引き出すためと言って入金を求められます。
sinal-sms-de-codigo-titulo = アクセスコードが書かれた SMS のようです
sinal-sms-de-codigo-explicacao = このようなメッセージはアプリや銀行そのものが送っています。コードは誰にも教えないでください。自分で要求した覚えがなければ、誰かがアカウントに入ろうとしました。パスワードを変え、2段階認証をオンにしてください。
sinal-golpe-numero-novo-titulo = 「新しい番号」詐欺の手順
sinal-golpe-numero-novo-explicacao = 番号を変えたという話のあとにお金を求めるのは、家族を装う詐欺です。PIX の前に、以前の番号で本人に電話するか、本人しか知らないことを尋ねてください。
sinal-dinheiro-com-pressa-titulo = 急ぎのお金
sinal-dinheiro-com-pressa-explicacao = 支払いの要求に「急いで」や「秘密に」が加わるのは、詐欺で最も多い組み合わせです。正当な依頼なら、あなたが確認するまで待ってくれます。
sinal-taxa-para-receber-titulo = 受け取るために支払う
sinal-taxa-para-receber-explicacao = 賞金、補償金、受け取るお金のために先に手数料を求めるのは、必ず詐欺です。本当に支払う側は、先に請求せず金額から差し引きます。
sinal-golpe-da-tarefa-titulo = タスク詐欺の手順
sinal-golpe-da-tarefa-explicacao = 簡単な仕事なのに、報酬を引き出すために入金、チャージ、レベルアップを求めるのは詐欺です。働くためにお金を取る仕事はありません。
sinal-telefone-estrangeiro-titulo = 外国の番号
sinal-telefone-estrangeiro-explicacao = この番号には外国の国番号が付いています。詐欺師は WhatsApp で外国の番号を使いますが、ブラジルの家族、銀行、店は +55 を使います。

## リンク

sinal-link-ilegivel-titulo = おかしなアドレス
sinal-link-ilegivel-explicacao = このアドレスは通常のリンクの形をしていません。コピーも、開くこともしないでください。
sinal-link-sem-destino-titulo = おかしなアドレス
sinal-link-sem-destino-explicacao = このリンクがどこにつながるのか、判別できませんでした。
sinal-esquema-perigoso-titulo = ウェブページへのリンクではありません
sinal-esquema-perigoso-explicacao = このアドレスはサイトを開く代わりに、コマンドを実行したりファイルを開いたりします。こうしたリンクを送る正当な理由はありません。
sinal-arroba-no-link-titulo = 本当のサイトは @ のあとの部分です
sinal-arroba-no-link-explicacao = @ より前の部分はブラウザに無視されます。このリンクの行き先は { $host } で、「{ $usuario }」ではありません。
sinal-ip-no-lugar-do-nome-titulo = サイト名の代わりに数字
sinal-ip-no-lugar-do-nome-explicacao = 銀行、店、公的機関は名前を使います。数字(IP アドレス)だけのリンクは、たいてい急ごしらえのページにつながります。
sinal-dominio-oficial-titulo = { $marca } の公式アドレス
sinal-dominio-oficial-explicacao = このリンクは会社自身のサイトにつながります。それでも、偽のメッセージが信用させるために本物のリンクを使うことがあります。メッセージのほかの部分も確認してください。
sinal-marca-em-dominio-alheio-titulo = { $marca } の名前を他人のサイトで使っている
sinal-marca-em-dominio-alheio-explicacao = アドレスに「{ $termo }」が含まれていますが、実際のサイトは { $dominio } で、{ $marca } のアドレスではありません。銀行や店の偽ページで最もよく使われる手口です。
sinal-dominio-parecido-titulo = { $marca } のアドレスをまねている
sinal-dominio-parecido-explicacao = { $endereco } は { $oficial } に似ていますが、別物です。文字が入れ替わっている、多い、または別の文字体系のものです。急いで読む人をだますためのアドレスです。
sinal-outra-terminacao-titulo = { $marca } の名前で末尾が違う
sinal-outra-terminacao-explicacao = 公式アドレスは { $oficial } です。{ $dominio } は末尾が違い、別の人のものかもしれません。
sinal-letras-de-outro-alfabeto-titulo = アドレスに特殊な文字
sinal-letras-de-outro-alfabeto-explicacao = このアドレスは特殊な文字や別の文字体系で書かれています({ $endereco })。外国のサイトなら正当なこともありますが、有名な名前をまねるためにも使われます。
sinal-encurtador-titulo = 短縮リンクは行き先を隠します
sinal-encurtador-explicacao = 開かなければ行き先はわかりません。まともな会社が、情報や支払いを求める短縮リンクを送ることはめったにありません。
sinal-hospedagem-gratis-titulo = 無料サービスで作られたページ
sinal-hospedagem-gratis-explicacao = このアドレスは { $servico } 上にあり、誰でも数分でページを作れます。銀行や店がこうしたページで顧客対応をすることはありません。
sinal-terminacao-suspeita-titulo = 末尾が .{ $tld }
sinal-terminacao-suspeita-explicacao = .{ $tld } で終わるアドレスは安く取得でき、詐欺によく使われます。証拠ではありませんが、注意が必要です。
sinal-muitos-subdominios-titulo = 長すぎるアドレス
sinal-muitos-subdominios-explicacao = アドレスの先頭部分({ $comeco })は気をそらすためのものです。大事なのは末尾の { $dominio } です。
sinal-sem-https-titulo = 保護されていない接続(http)
sinal-sem-https-explicacao = このリンクは https:// ではなく http:// で始まっています。こうしたページでパスワードやカード情報を入力しないでください。
sinal-porta-estranha-titulo = ポート番号付きのアドレス
sinal-porta-estranha-explicacao = このリンクはポート { $porta } を使っています。企業のサイトではまれです。
sinal-baixa-programa-titulo = リンクからプログラムがダウンロードされます(.{ $ext })
sinal-baixa-programa-explicacao = 開くとプログラムがインストールまたは実行されます。詐欺師はこうしてスマートフォンやパソコンにウイルスや遠隔操作のプログラムを入れます。
sinal-baixa-compactado-titulo = リンクから圧縮ファイルがダウンロードされます(.{ $ext })
sinal-baixa-compactado-explicacao = 圧縮ファイルは中身を隠し、ウイルスを送るのに使われます。知っている人からのファイルを待っていた場合にだけ開いてください。

## ドメインの年齢(オンライン照会)

sinal-idade-desconhecida-titulo = { $dominio } の年齢は不明
sinal-idade-desconhecida-explicacao = ドメインの登録情報に作成日が示されていませんでした。
sinal-dominio-novo-titulo = { $dias ->
    [0] { $dominio } は今日作成されました
   *[other] { $dominio } は { $dias } 日前に作成されました
}
sinal-dominio-novo-explicacao = 詐欺サイトは使われる数日前に登録され、すぐに消えます。有名な会社のサイトが作られて1か月未満ということはありません。
sinal-dominio-recente-titulo = { $dominio } は作成から6か月未満です
sinal-dominio-recente-explicacao = 登録日は { $data } です。新しいサイトには注意が必要です。特に老舗企業を名乗っている場合はなおさらです。
sinal-dominio-antigo-titulo = { $dominio } は6か月以上前からあります
sinal-dominio-antigo-explicacao = 登録日は { $data } です。古いからといって信頼できるとは限りませんが、詐欺では新しいドメインがよく使われます。
rede-dominio-invalido = 無効なドメイン: { $dominio }
rede-servico-respondeu = サービスの応答: { $status }

## メール

email-de = 差出人
sinal-nome-de-marca-remetente-alheio-titulo = { $marca } を名乗っているが、メールは別の場所から来ている
sinal-nome-de-marca-remetente-alheio-explicacao = 表示名は「{ $nome }」ですが、実際のアドレスは { $endereco } で、{ $marca } のものではありません。表示名は誰でも自由に付けられます。
sinal-endereco-falso-no-nome-titulo = 差出人名が別のメールアドレスを装っている
sinal-endereco-falso-no-nome-explicacao = 名前には { $outro } と表示されていますが、送信者は { $endereco } です。
sinal-responder-para-outro-titulo = 返信すると別のアドレスに届きます
sinal-responder-para-outro-explicacao = メールは { $remetente } から来ましたが、返信先は { $resposta } です。詐欺師は、装っているアドレスとは別の場所でやり取りするためにこうします。
sinal-dmarc-falhou-titulo = 差出人が検証に失敗(DMARC)
sinal-dmarc-falhou-explicacao = メールを受け取ったサーバーが検証し、ドメイン { $dominio } はこの送信を許可していませんでした。差出人が偽装されている強い兆候です。
sinal-spf-dkim-falhou-titulo = 差出人が検証の一つに失敗
sinal-spf-dkim-falhou-explicacao = 受信したサーバーは、このメールが本当に差出人のドメインから送られたことを確認できませんでした(SPF または DKIM)。設定の不備のこともありますが、偽装の可能性もあります。
sinal-remetente-aprovado-titulo = 差出人を確認済み
sinal-remetente-aprovado-explicacao = このメールは確かに公式ドメインの { $dominio } から送られています。それでも、何を求めているかは確認してください。
sinal-sem-verificacao-titulo = ファイルに差出人の検証結果がありません
sinal-sem-verificacao-explicacao = Authentication-Results ヘッダーがないため、差出人が本物かどうかわかりません。メールを保存するときは、すべてのヘッダーが残るよう、メールサービスの「メッセージ全体をダウンロード」や「原文を表示」の機能を使ってください。
sinal-link-disfarcado-titulo = リンクの表示と行き先が違う
sinal-link-disfarcado-explicacao = リンクの文字は { $mostrado } ですが、クリックすると { $destino } に移動します。
sinal-anexo-extensao-dupla-titulo = 文書に見せかけた添付ファイル
sinal-anexo-extensao-dupla-explicacao = 「{ $nome }」は .{ $parece } に見えますが、実際は .{ $ext } です。ウイルスを隠す古典的な手口です。
sinal-anexo-perigoso-titulo = .{ $ext } の添付ファイル
sinal-anexo-perigoso-explicacao = .{ $ext } ファイルはプログラムを実行したり、偽のログインページを開いたりします。「{ $nome }」は開かないでください。
sinal-anexo-com-macro-titulo = マクロ付きの文書
sinal-anexo-com-macro-explicacao = 「{ $nome }」はマクロ付きの Office 文書で、マクロはプログラムをインストールできます。「コンテンツの有効化」はクリックしないでください。
sinal-anexo-compactado-titulo = 圧縮された添付ファイル
sinal-anexo-compactado-explicacao = 「{ $nome }」は中身を隠しています。このファイルを待っていた場合にだけ開いてください。

## ボレート

boleto-banco-fora-da-lista = アプリの一覧にない銀行
boleto-tipo-bancario = 銀行のボレート
boleto-tipo-arrecadacao = 公共料金または税金
boleto-valor-fora-da-linha = 番号行に記載なし
boleto-pdf-nao-abriu = PDF を開けませんでした(破損しているか、パスワードで保護されていませんか?)
boleto-pdf-sem-linha = PDF の文字からボレートの番号行が見つかりませんでした。番号行(バーコードの上の数字)をコピーして、アプリに貼り付けてください
boleto-pdf-sem-leitor = アプリに付属の PDF リーダーが見つからないか、起動できませんでした。ファイルの問題ではありません。アプリを再インストールしてください
boleto-pdf-pesado-demais = PDF が重すぎるため、安全に読み取れませんでした。番号行(バーコードの上の数字)をコピーして、アプリに貼り付けてください
segmento-prefeitura = 市役所
segmento-saneamento = 上下水道
segmento-energia = 電気・ガス
segmento-telecomunicacoes = 通信
segmento-governo = 政府機関
segmento-carne = 分割払い帳またはその他の会社
segmento-multa = 交通違反の罰金
segmento-banco = 銀行用
sinal-boleto-ilegivel-titulo = ボレートの番号行ではありません
sinal-boleto-ilegivel-explicacao = ボレートの番号行は 47 桁(銀行のボレート)か 48 桁(8 で始まる公共料金や税金)です。全部コピーできているか確認してください。
sinal-boleto-confere-titulo = チェックディジットは一致しています
sinal-boleto-confere-explicacao = 番号行に入力ミスはありません。ただし、正しい会社のボレートだという証明にはなりません。詐欺師も自分の口座で本物のボレートを発行できます。
sinal-boleto-nao-confere-titulo = 番号行が一致しません
sinal-boleto-nao-confere-explicacao = チェックディジットが合いません。番号行の写し間違いか、ボレートが改ざんされています。支払わないでください。入力を確かめるか、請求元の公式サイトで再発行を受けてください。
sinal-boleto-intermediador-titulo = 決済機関が発行
sinal-boleto-intermediador-explicacao = この銀行は、口座を持つ個人や店なら誰にでもボレートを発行します。普通のことも多い(多くの店が利用)ですが、受益者をよく確認してください。
sinal-banco-desconhecido-titulo = アプリの一覧にない銀行
sinal-banco-desconhecido-explicacao = この銀行コードはよく使われるものではありません。支払う前に、アプリで銀行名を確認してください。
sinal-valor-diferente-titulo = 金額が予想と違います
sinal-valor-diferente-explicacao = 番号行の金額は { $linha } ですが、あなたが予想していたのは { $esperado } です。改ざんされたボレートは、たいてい金額と受取人が変えられています。
sinal-boleto-vencido-titulo = 期限切れのボレート
sinal-boleto-vencido-explicacao = 支払期限は { $data } でした。利息を付けて支払う場合は、請求元のサイトかアプリで再発行を受けてください。

## PIX

chave-tipo-email = メール
chave-tipo-telefone = 電話番号
chave-tipo-aleatoria = ランダムキー
pix-valor-em-aberto = 未指定(自分で入力)
sinal-chave-cpf-titulo = キーは CPF(個人)です
sinal-chave-cpf-explicacao = お金は会社ではなく個人に送られます。店、銀行、公的機関からの請求なら疑ってください。
sinal-cpf-invalido-titulo = 存在しない CPF
sinal-cpf-invalido-explicacao = この CPF の末尾の数字が合いません。入力ミスか、でたらめな番号です(電話番号なら先頭に +55 を付けて書きます)。
sinal-cnpj-invalido-titulo = 存在しない CNPJ
sinal-cnpj-invalido-explicacao = この CNPJ の末尾の数字が合いません。入力ミスか、でたらめな番号です。
sinal-chave-telefone-estrangeiro-titulo = 外国の電話番号
sinal-chave-telefone-estrangeiro-explicacao = 電話番号の PIX キーは必ずブラジルの番号(+55)です。これは違います。
sinal-marca-em-email-gratis-titulo = { $marca } の名前を普通のメールアドレスで使っている
sinal-marca-em-email-gratis-explicacao = このキーは { $dominio } のメールアドレスで、誰でも作れます。{ $marca } がこの方法で支払いを受けることはありません。
sinal-chave-aleatoria-titulo = ランダムキー
sinal-chave-aleatoria-explicacao = キーだけでは誰のものかわかりません。確定する前に銀行のアプリに受取人の名前と CPF または CNPJ の一部が表示されるので、落ち着いて確認してください。
sinal-pix-alterado-titulo = PIX コードが改変または不完全
sinal-pix-alterado-explicacao = 末尾の検証コードがほかの部分と合いません。コードが途中で切れているか、手で編集されたか、改ざんされています。受取人に直接、新しいコードを求めてください。
sinal-pix-integro-titulo = PIX コードは完全です
sinal-pix-integro-explicacao = 検証コードは一致しています。コードは作成後に切られたり編集されたりしていません。ただし、受取人が予想どおりの相手かどうかはわかりません。
sinal-pix-dinamico-titulo = 銀行や店が作成した PIX(動的)
sinal-pix-dinamico-explicacao = 金額と受取人は請求元のシステムから来ています。確定する前に、アプリで受取人の名前を確認してください。
sinal-pix-sem-conta-titulo = PIX の情報がないコード
sinal-pix-sem-conta-explicacao = このコードは支払い用 QR の形式ですが、PIX の部分がありません。このコードでは支払わないでください。

## 結果に表示するデータ

dado-tipo = 種類
dado-banco-que-recebe = 受取銀行
dado-segmento = 分野
dado-valor = 金額
dado-vencimento = 支払期限
dado-tipo-da-chave = キーの種類
dado-quem-recebe = 受取人
dado-cidade = 都市
dado-chave = キー
dado-descricao = 説明
dado-gerado-por = 作成元
dado-leva-para = 行き先
dado-site-de-verdade = 本当のサイト
dado-escrito-com-as-letras = 実際の文字
dado-link-leva-para = リンクの行き先
dado-links-levam-para = リンクの行き先
dado-remetente = 本当の差出人
dado-nome-que-aparece = 表示名
dado-assunto = 件名
dado-respostas-vao-para = 返信先
dado-verificacao = 差出人の検証
dado-anexos = 添付ファイル
dado-enviado-em = 送信日時
dado-existe-desde = { $dominio } の登録日

## エラー

formato-grande-demais = ファイルが大きすぎます(最大 50 MB)
formato-texto-grande-demais = テキストが長すぎます(最大 50 MB)
formato-msg-outlook = Outlook の .msg ファイルです。メールを .eml として保存するか(Outlook の ファイル > 名前を付けて保存)、Web 版 Outlook からデスクトップにドラッグしてください
formato-nao-e-email = メール(.eml)ではないようです
formato-partes-demais = パートが多すぎるため、このメールは安全に確認できません
formato-cabecalho-grande-demais = ヘッダーが大きすぎるため、このメールは安全に確認できません
formato-grupos-demais = アドレスのグループが多すぎるため、このメールは安全に確認できません
formato-fronteiras-demais = 入れ子になったパートの中に「--」で始まる行が多すぎるため、このメールは安全に確認できません

## 詐欺にあってしまったら

ja-cai-1-titulo = PIX で支払った
ja-cai-1-texto = すぐに銀行に電話し(カード裏面の番号かアプリのチャット)、PIX の特別返金制度である MED による返金を求めてください。早いほど可能性が高まります。銀行が受取人の口座のお金を凍結できるからです。申請は PIX から 80 日以内まで可能です。
ja-cai-2-titulo = ボレートやカードで支払った
ja-cai-2-texto = すぐに銀行に知らせ、支払いへの異議申し立てをしてください。カードの場合は利用停止と再発行を依頼してください。控えは保管しておいてください。
ja-cai-3-titulo = パスワード、コード、カード情報を伝えた
ja-cai-3-texto = 公式アプリでパスワードを変え、アプリでカードを止めて、銀行に知らせてください。WhatsApp のコードだった場合は、自分の番号で WhatsApp に入り直し、2段階認証をオンにしてください。
ja-cai-4-titulo = 頼まれてアプリをインストールした
ja-cai-4-texto = 端末をインターネットから切断し(機内モード)、アプリをアンインストールして、別の電話から銀行に連絡してください。そのあとでパスワードを変えてください。
ja-cai-5-titulo = WhatsApp や SNS を乗っ取られた
ja-cai-5-texto = お金を求めているのは自分ではないと、別の手段で連絡先の人たちに知らせてください。アプリ自体とサポート用メールから、アカウントの回復を申請してください。
ja-cai-6-titulo = 被害届を出す
ja-cai-6-texto = ブラジルのほとんどの州では、民警(Polícia Civil)のオンライン窓口で被害届(boletim de ocorrência)を出せます。スクリーンショット、控え、この確認のレポートを持参(または添付)してください。
ja-cai-7-titulo = 証拠を残す
ja-cai-7-texto = 会話、メール、控えは消さないでください。日付と相手の番号が写るスクリーンショットを撮ってください。

## レポート(HTML)

relatorio-titulo = 詐欺チェック
relatorio-nome-padrao = チェック
relatorio-encontrou = チェックで見つかったこと
relatorio-sinais = 兆候
relatorio-sinal = { $gravidade }: { $titulo }
relatorio-trecho = 該当箇所:「{ $trecho }」
relatorio-o-que-fazer = 今すべきこと
relatorio-ja-cai = すでにクリック、支払い、情報の提供をしてしまった場合
relatorio-conferido = 確認したもの
relatorio-rodape = お使いのコンピューター上で、決まったルール(よくある詐欺の言い回し、ブランドをまねたアドレス、チェックディジット)に基づいて自動で確認した結果です。兆候を示すだけで、確実なことは言えません。新しい詐欺は兆候なしに通ることがあり、本物のメッセージにも兆候が出ることがあります。迷ったら公式の窓口で確認してください。
relatorio-nomes-ocupados = 使用済みの名前が多すぎます

## アプリ(画面のコマンド)

msg-nao-e-relatorio = レポートではありません: { $caminho }
msg-endereco-nao-permitido = 許可されていないアドレスです
msg-historico-em-uso = プログラムの別のウィンドウが履歴を使っています。そのウィンドウを閉じてから、もう一度お試しください
