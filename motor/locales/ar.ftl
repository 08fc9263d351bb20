# Marlowen Korvane: عبارات محرك التحليل باللغة العربية.
# الواجهة وحدها هي التي تتغير لغتها: عبارات الاحتيال التي يبحث عنها المحرك تبقى في الشيفرة،
# وboleto وPIX وCPF وCNPJ برازيلية في كل اللغات.
# كل متغير محاط بالعلامتين FSI وPDI حتى لا ينقلب ترتيبه داخل النص العربي.

## أنواع ما تم فحصه

tipo-mensagem = رسالة
tipo-link = رابط
tipo-email = بريد إلكتروني
tipo-boleto = بوليتو
tipo-pix = رمز PIX
tipo-chave-pix = مفتاح PIX
tipo-dominio = نطاق

## النتيجة

resumo-alto = علامات قوية على احتيال. لا تنقر، ولا تدفع، ولا تشارك رموزًا أو كلمات مرور.
resumo-atencao = توجد علامات تحذير. تحقّق بطريقة أخرى قبل أن تنقر أو تدفع أو ترد.
resumo-sem-sinais = لم نجد علامات معروفة على احتيال. هذا لا يضمن أنه آمن: عند الشك، تحقّق عبر القناة الرسمية.
risco-alto = خطر مرتفع
risco-atencao = انتباه
risco-sem-sinais = لا علامات معروفة
gravidade-grave = خطير
gravidade-atencao = انتباه
gravidade-bom = لصالحه
gravidade-info = معلومة

## نصائح

conselho-geral = عند الشك، لا ترد عبر القناة نفسها. ابحث بنفسك عن جهة الاتصال الرسمية (تطبيق البنك، موقع تكتبه بيدك، الرقم على ظهر البطاقة) واسأل.
conselho-ligar-numero-antigo = اتصل بالشخص على الرقم الذي كان لديك من قبل، بمكالمة صوتية لا برسالة. لا تدفع إلى رقم جديد قبل أن تتحدث معه.
conselho-falsa-central = أنهِ المكالمة واتصل بالبنك بنفسك على الرقم المكتوب على ظهر البطاقة أو عبر تطبيقه. البنك لا يطلب أبدًا نقل المال إلى ما يسمى حسابًا آمنًا.
conselho-codigo = لا تعطِ الرمز لأي أحد. في واتساب، فعّل التحقق بخطوتين من الإعدادات > الحساب > التحقق بخطوتين.
conselho-encomenda = تابع الطرد بكتابة رقم التتبع بنفسك في الموقع أو التطبيق الرسمي لهيئة البريد أو لشركة الشحن.
conselho-nao-abra-links = لا تفتح روابط الرسالة. إذا احتجت، ادخل إلى الموقع أو التطبيق الرسمي بنفسك.
conselho-beneficiario = قبل الدفع، اقرأ في تطبيق البنك اسم المستفيد ورقم CNPJ الخاص به. إن لم يكن الشركة التي طالبتك بالدفع، فلا تدفع واحصل على نسخة ثانية من موقعها أو تطبيقها الرسمي.
conselho-beneficiario-arrecadacao = قبل الدفع، تحقّق في تطبيق البنك من اسم الشركة أو الجهة الحكومية التي تستلم المبلغ. لفواتير الكهرباء والماء والضرائب نسخة ثانية في الموقع الرسمي.
conselho-confirmar-pix = قبل تأكيد PIX، اقرأ في تطبيق البنك اسم المستلم ورقم CPF أو CNPJ الخاص به. ألغِ العملية إن لم يكن من تتوقعه.
conselho-anexos = لا تفتح مرفقات الرسائل المريبة. إن كان الأمر مهمًا، ادخل إلى موقع الشركة أو تطبيقها بنفسك.
conselho-endereco-oficial = للتواصل مع ⁨{ $marca }⁩، اكتب العنوان الرسمي (⁨{ $oficial }⁩) بنفسك أو استخدم التطبيق الرسمي.
conselho-endereco-verdadeiro = العنوان الحقيقي لـ ⁨{ $marca }⁩ هو ⁨{ $oficial }⁩. لا تدخل عبر الرابط.
conselho-nao-instale = لا تثبّت تطبيقات وصلتك عبر رابط. نزّل فقط من المتجر الرسمي (Google Play وApp Store) أو من الموقع الرسمي الذي تكتبه بنفسك.
conselho-ja-abriu-link = إذا فتحت الرابط وكتبت كلمة مرور أو بيانات بطاقة، فغيّر كلمة المرور الآن وأبلغ البنك على الرقم المكتوب على ظهر البطاقة.

## أساليب الرسائل

sinal-urgencia-titulo = استعجال وتهديد
sinal-urgencia-explicacao = يصنع المحتالون الاستعجال (اليوم، الحظر، الفرصة الأخيرة) لتتصرف قبل أن تفكر. الشركات الجادة تمنحك وقتًا وقنوات أخرى.
sinal-pede-codigo-titulo = يطلب رمزًا أو كلمة مرور
sinal-pede-codigo-explicacao = لا يطلب أي بنك أو متجر أو تطبيق أو جهة حكومية الرمز الذي وصلك برسالة نصية، ولا كلمة المرور أو رمز الأمان. من يملك الرمز يدخل إلى الحساب: هكذا تُسرق حسابات واتساب.
sinal-pede-dinheiro-titulo = يطلب دفعًا أو تحويلاً
sinal-pede-dinheiro-explicacao = تطلب الرسالة PIX أو تحويلاً أو بوليتو أو بطاقة هدية أو عملات مشفّرة. قبل الدفع، تحقّق من صاحب الطلب بطريقة أخرى (اتصال بالرقم الذي كان لديك، التطبيق الرسمي).
sinal-numero-novo-titulo = "غيّرت رقمي"
sinal-numero-novo-explicacao = شخص يدّعي أنه قريب أو صديق برقم جديد. هذه بداية أشهر عملية احتيال على واتساب، ويليها سريعًا طلب مال.
sinal-premio-titulo = جائزة أو ربح أو مال سهل
sinal-premio-explicacao = جائزة سحب لم تشارك فيه، أو ربح مضمون، أو دخل إضافي سهل، أو مال منسي، كلها طُعم. ولصرفها يطلبون دائمًا رسومًا أو بياناتك.
sinal-falsa-central-titulo = يتحدث باسم البنك أو قسم الأمان
sinal-falsa-central-explicacao = "عملية شراء مشبوهة" و"مركز الأمان" و"تحديث البيانات" عبارات مركز الاتصال المزيف. أنهِ المكالمة واتصل بنفسك بالرقم المكتوب على ظهر البطاقة.
sinal-falsa-entrega-titulo = طرد محتجز أو رسوم توصيل
sinal-falsa-entrega-explicacao = رسائل الطرود المحتجزة التي تطلب رسومًا عبر رابط مزيفة. هيئة البريد وشركات الشحن لا تحصّل رسوم الاستيراد إلا في موقعها أو تطبيقها الرسمي، ونادرًا جدًا برسالة نصية.
sinal-ameaca-oficial-titulo = يهدد بدين أو غرامة أو وثيقة
sinal-ameaca-oficial-explicacao = إلغاء CPF أو غرامة أو دين أو دعوى أو استدعاء عبر رسالة، كلها طُعم. الجهات الحكومية تُبلغ عبر البوابة الرسمية للحكومة أو بالبريد، ولا تطلب أبدًا الدفع عبر رابط في واتساب.
sinal-acesso-remoto-titulo = يطلب تثبيت تطبيق أو منح صلاحية الوصول
sinal-acesso-remoto-explicacao = طلب تثبيت AnyDesk أو TeamViewer أو "تطبيق أمان" هو احتيال اليد الخفية: به يتحكم المحتال في الهاتف ويجري التحويلات.
sinal-segredo-titulo = يطلب الكتمان
sinal-segredo-explicacao = عبارة "لا تخبر أحدًا" غرضها منع شخص تثق به من كشف الاحتيال في الوقت المناسب.
sinal-emprego-facil-titulo = عمل أو مهمة مدفوعة أسهل من اللازم
sinal-emprego-facil-explicacao = تلقّي المال مقابل الإعجاب بمقاطع الفيديو أو تقييم المنتجات أو أداء مهام هو احتيال المهام: يدفعون مبالغ صغيرة أولاً، ثم يطلبون إيداعًا للإفراج عن الباقي.
sinal-sms-de-codigo-titulo = تبدو كرسالة نصية فيها رمز دخول
sinal-sms-de-codigo-explicacao = مثل هذه الرسائل يرسلها التطبيق أو البنك نفسه. لا تعطِ الرمز لأي أحد. إن لم تطلبه للتو، فقد حاول شخص الدخول إلى حسابك: غيّر كلمة المرور وفعّل التحقق بخطوتين.
sinal-golpe-numero-novo-titulo = سيناريو احتيال الرقم الجديد
sinal-golpe-numero-novo-explicacao = تغيير الرقم متبوعًا بطلب مال هو احتيال القريب المزيف. قبل أي PIX، اتصل بالشخص على رقمه القديم أو اسأله عن شيء لا يعرفه سواه.
sinal-dinheiro-com-pressa-titulo = مال على عجل
sinal-dinheiro-com-pressa-explicacao = طلب الدفع مع الاستعجال أو الكتمان هو التركيبة الأكثر شيوعًا في الاحتيال. صاحب الطلب المشروع ينتظر حتى تتحقق.
sinal-taxa-para-receber-titulo = ادفع لتستلم
sinal-taxa-para-receber-explicacao = الجائزة أو التعويض أو المال المستحق الذي يشترط دفع رسوم أولاً احتيال دائمًا: من يدفع فعلاً يخصم الرسوم من المبلغ بدل أن يطلبها مسبقًا.
sinal-golpe-da-tarefa-titulo = سيناريو احتيال المهام
sinal-golpe-da-tarefa-explicacao = العمل السهل الذي يطلب إيداعًا أو شحن رصيد أو ترقية مستوى للإفراج عن الأرباح احتيال. لا توجد وظيفة تطلب منك مالاً لكي تعمل.
sinal-telefone-estrangeiro-titulo = رقم من بلد آخر
sinal-telefone-estrangeiro-explicacao = يحمل الرقم رمز بلد آخر. يستخدم المحتالون أرقامًا أجنبية على واتساب، بينما يستخدم الأقارب والبنوك والمتاجر في البرازيل ⁦+55⁩.

## الروابط

sinal-link-ilegivel-titulo = عنوان غريب
sinal-link-ilegivel-explicacao = لا يتبع العنوان الشكل المعتاد للرابط. لا تنسخه ولا تفتحه.
sinal-link-sem-destino-titulo = عنوان غريب
sinal-link-sem-destino-explicacao = تعذّر فهم الوجهة التي يقود إليها الرابط.
sinal-esquema-perigoso-titulo = ليس رابطًا إلى صفحة
sinal-esquema-perigoso-explicacao = العنوان ينفّذ أمرًا أو يفتح ملفًا بدل أن يفتح موقعًا. لا يوجد سبب مشروع لإرسال رابط كهذا.
sinal-arroba-no-link-titulo = الموقع الحقيقي هو ما يأتي بعد @
sinal-arroba-no-link-explicacao = يتجاهل المتصفح كل ما يأتي قبل @. هذا الرابط يقود إلى ⁨{ $host }⁩، لا إلى "⁨{ $usuario }⁩".
sinal-ip-no-lugar-do-nome-titulo = رقم بدل اسم الموقع
sinal-ip-no-lugar-do-nome-explicacao = تستخدم البنوك والمتاجر والجهات الحكومية أسماء. الرابط الذي هو مجرد رقم (IP) يقود عادة إلى صفحة مرتجلة.
sinal-dominio-oficial-titulo = العنوان الرسمي لـ ⁨{ $marca }⁩
sinal-dominio-oficial-explicacao = يقود الرابط إلى موقع للشركة نفسها. ومع ذلك قد تستخدم رسالة مزيفة رابطًا حقيقيًا لتبدو موثوقة: راجع بقية الرسالة.
sinal-marca-em-dominio-alheio-titulo = يستخدم اسم ⁨{ $marca }⁩ في موقع ليس له
sinal-marca-em-dominio-alheio-explicacao = يحتوي العنوان على "⁨{ $termo }⁩"، لكن الموقع الحقيقي هو ⁨{ $dominio }⁩، وهو ليس عنوانًا لـ ⁨{ $marca }⁩. هذه أشهر حيلة في صفحات البنوك والمتاجر المزيفة.
sinal-dominio-parecido-titulo = يقلّد عنوان ⁨{ $marca }⁩
sinal-dominio-parecido-explicacao = يشبه ⁨{ $endereco }⁩ العنوان ⁨{ $oficial }⁩، لكنه ليس هو: فيه حرف مُبدَّل أو زائد أو من أبجدية أخرى. هذه العناوين مصممة لخداع من يقرأ على عجل.
sinal-outra-terminacao-titulo = اسم ⁨{ $marca }⁩ بنهاية مختلفة
sinal-outra-terminacao-explicacao = العنوان الرسمي هو ⁨{ $oficial }⁩؛ أما ⁨{ $dominio }⁩ فينتهي بشكل مختلف وقد يكون لشخص آخر.
sinal-letras-de-outro-alfabeto-titulo = أحرف خاصة في العنوان
sinal-letras-de-outro-alfabeto-explicacao = العنوان مكتوب بأحرف خاصة أو من أبجدية أخرى (⁨{ $endereco }⁩). قد يكون ذلك مشروعًا في مواقع بلدان أخرى، لكنه يُستخدم أيضًا لتقليد أسماء معروفة.
sinal-encurtador-titulo = الرابط المختصر يخفي وجهته
sinal-encurtador-explicacao = لا يمكن معرفة وجهته دون فتحه. نادرًا ما ترسل الشركات الجادة روابط مختصرة تطلب بيانات أو دفعًا.
sinal-hospedagem-gratis-titulo = صفحة مصنوعة على خدمة مجانية
sinal-hospedagem-gratis-explicacao = العنوان موجود على ⁨{ $servico }⁩، حيث يستطيع أي شخص إنشاء صفحة في دقائق. البنوك والمتاجر لا تخدم عملاءها عبر صفحات كهذه.
sinal-terminacao-suspeita-titulo = النهاية ⁦.⁨{ $tld }⁩⁩
sinal-terminacao-suspeita-explicacao = العناوين المنتهية بـ ⁦.⁨{ $tld }⁩⁩ رخيصة وكثيرة الاستخدام في الاحتيال. ليس هذا دليلاً، لكنه يستدعي الحذر.
sinal-muitos-subdominios-titulo = عنوان طويل أكثر من اللازم
sinal-muitos-subdominios-explicacao = بداية العنوان (⁨{ $comeco }⁩) غرضها التشتيت: المهم هو النهاية، ⁨{ $dominio }⁩.
sinal-sem-https-titulo = اتصال غير محمي (http)
sinal-sem-https-explicacao = يبدأ الرابط بـ ⁦http://⁩ وليس ⁦https://⁩. لا تكتب أبدًا كلمة مرور أو بيانات بطاقة في صفحة كهذه.
sinal-porta-estranha-titulo = عنوان فيه رقم منفذ
sinal-porta-estranha-explicacao = يستخدم الرابط المنفذ ⁨{ $porta }⁩، وهذا نادر في مواقع الشركات.
sinal-baixa-programa-titulo = الرابط ينزّل برنامجًا (⁦.⁨{ $ext }⁩⁩)
sinal-baixa-programa-explicacao = فتحه يثبّت برنامجًا أو يشغّله. هكذا يضع المحتالون الفيروسات وبرامج التحكم عن بُعد على الهاتف أو الحاسوب.
sinal-baixa-compactado-titulo = الرابط ينزّل ملفًا مضغوطًا (⁦.⁨{ $ext }⁩⁩)
sinal-baixa-compactado-explicacao = الملفات المضغوطة تخفي ما بداخلها وتُستخدم لنشر الفيروسات. لا تفتحه إلا إذا كنت تنتظر هذا الملف من شخص تعرفه.

## عمر النطاق (استعلام عبر الإنترنت)

sinal-idade-desconhecida-titulo = عمر ⁨{ $dominio }⁩ غير معروف
sinal-idade-desconhecida-explicacao = لم يذكر سجل النطاق تاريخ إنشائه.
sinal-dominio-novo-titulo = { $dias ->
    [0] أُنشئ ⁨{ $dominio }⁩ اليوم
    [one] أُنشئ ⁨{ $dominio }⁩ قبل يوم واحد
    [two] أُنشئ ⁨{ $dominio }⁩ قبل يومين
    [few] أُنشئ ⁨{ $dominio }⁩ قبل ⁨{ $dias }⁩ أيام
   *[other] أُنشئ ⁨{ $dominio }⁩ قبل ⁨{ $dias }⁩ يومًا
}
sinal-dominio-novo-explicacao = تُسجَّل مواقع الاحتيال قبل استخدامها بأيام قليلة وتختفي بعد ذلك بقليل. لا تملك شركة معروفة موقعًا عمره أقل من شهر.
sinal-dominio-recente-titulo = عمر ⁨{ $dominio }⁩ أقل من 6 أشهر
sinal-dominio-recente-explicacao = سُجِّل في ⁨{ $data }⁩. الموقع الحديث يستدعي الحذر، خاصة إذا ادّعى أنه لشركة قديمة.
sinal-dominio-antigo-titulo = ⁨{ $dominio }⁩ موجود منذ أكثر من 6 أشهر
sinal-dominio-antigo-explicacao = سُجِّل في ⁨{ $data }⁩. العمر لا يثبت أنه موثوق، لكن الاحتيال يستخدم عادة نطاقات جديدة.
rede-dominio-invalido = نطاق غير صالح: ⁨{ $dominio }⁩
rede-servico-respondeu = ردّت الخدمة بـ ⁨{ $status }⁩

## البريد الإلكتروني

email-de = من
sinal-nome-de-marca-remetente-alheio-titulo = يدّعي أنه ⁨{ $marca }⁩، لكن الرسالة تأتي من مكان آخر
sinal-nome-de-marca-remetente-alheio-explicacao = الاسم الظاهر هو "⁨{ $nome }⁩"، لكن العنوان الحقيقي هو ⁨{ $endereco }⁩، وهو ليس لـ ⁨{ $marca }⁩. يستطيع أي شخص اختيار الاسم الظاهر.
sinal-endereco-falso-no-nome-titulo = اسم المرسل يتظاهر بأنه بريد آخر
sinal-endereco-falso-no-nome-explicacao = يُظهر الاسم ⁨{ $outro }⁩، لكن المرسل الفعلي هو ⁨{ $endereco }⁩.
sinal-responder-para-outro-titulo = إذا رددت، يذهب الرد إلى عنوان آخر
sinal-responder-para-outro-explicacao = جاءت الرسالة من ⁨{ $remetente }⁩، لكن الرد يذهب إلى ⁨{ $resposta }⁩. يفعل المحتالون ذلك للتحدث معك بعيدًا عن العنوان الذي يتظاهرون به.
sinal-dmarc-falhou-titulo = رُفض المرسل (DMARC)
sinal-dmarc-falhou-explicacao = تحقّق الخادم الذي استلم الرسالة، ولم يأذن النطاق ⁨{ $dominio }⁩ بهذا الإرسال. هذه علامة قوية على مرسل مزوَّر.
sinal-spf-dkim-falhou-titulo = لم يجتز المرسل أحد الفحوص
sinal-spf-dkim-falhou-explicacao = لم يتمكن الخادم المستلم من التأكد أن الرسالة خرجت فعلاً من نطاق المرسل (SPF أو DKIM). قد يكون ذلك خطأ في الإعداد، وقد يكون تزويرًا أيضًا.
sinal-remetente-aprovado-titulo = المرسل مؤكَّد
sinal-remetente-aprovado-explicacao = خرجت الرسالة فعلاً من ⁨{ $dominio }⁩، وهو نطاق رسمي. ومع ذلك، راجع ما تطلبه.
sinal-sem-verificacao-titulo = الملف لا يتضمن التحقق من المرسل
sinal-sem-verificacao-explicacao = بدون الترويسة ⁦Authentication-Results⁩ لا يمكن معرفة ما إذا كان المرسل حقيقيًا. عند حفظ الرسالة، استخدم ميزة خدمة البريد التي تنزّل الرسالة كاملة أو تعرض المصدر الأصلي، لتحتفظ بكل ترويساتها.
sinal-link-disfarcado-titulo = الرابط يُظهر موقعًا ويقود إلى آخر
sinal-link-disfarcado-explicacao = نص الرابط هو ⁨{ $mostrado }⁩، لكن النقر عليه يقود إلى ⁨{ $destino }⁩.
sinal-anexo-extensao-dupla-titulo = مرفق متنكر في هيئة مستند
sinal-anexo-extensao-dupla-explicacao = يبدو "⁨{ $nome }⁩" ملف ⁦.⁨{ $parece }⁩⁩، لكنه ملف ⁦.⁨{ $ext }⁩⁩. هذه حيلة تقليدية لإخفاء الفيروسات.
sinal-anexo-perigoso-titulo = مرفق ⁦.⁨{ $ext }⁩⁩
sinal-anexo-perigoso-explicacao = ملفات ⁦.⁨{ $ext }⁩⁩ تشغّل برامج أو تفتح صفحات دخول مزيفة. لا تفتح "⁨{ $nome }⁩".
sinal-anexo-com-macro-titulo = مستند فيه وحدات ماكرو
sinal-anexo-com-macro-explicacao = "⁨{ $nome }⁩" مستند Office فيه وحدات ماكرو يمكنها تثبيت برامج. لا تنقر على "تمكين المحتوى".
sinal-anexo-compactado-titulo = مرفق مضغوط
sinal-anexo-compactado-explicacao = يخفي "⁨{ $nome }⁩" ما بداخله. لا تفتحه إلا إذا كنت تنتظر هذا الملف.

## بوليتو

boleto-banco-fora-da-lista = بنك غير مدرج في التطبيق
boleto-tipo-bancario = بوليتو بنكي
boleto-tipo-arrecadacao = فاتورة خدمات أو ضريبة
boleto-valor-fora-da-linha = غير مذكور في السطر
boleto-pdf-nao-abriu = تعذّر فتح ملف PDF (هل هو تالف أو محمي بكلمة مرور؟)
boleto-pdf-sem-linha = لم نجد سطر البوليتو في نص ملف PDF. انسخ السطر (الأرقام فوق الرمز الشريطي) والصقه في التطبيق
boleto-pdf-sem-leitor = قارئ PDF المرفق بالتطبيق مفقود أو تعذّر تشغيله؛ المشكلة ليست في ملفك. أعد تثبيت التطبيق
boleto-pdf-pesado-demais = ملف PDF ثقيل جدًا بحيث لا يمكن قراءته بأمان. انسخ السطر (الأرقام فوق الرمز الشريطي) والصقه في التطبيق
segmento-prefeitura = البلدية
segmento-saneamento = الصرف الصحي (الماء والمجاري)
segmento-energia = الكهرباء والغاز
segmento-telecomunicacoes = الاتصالات
segmento-governo = جهة حكومية
segmento-carne = دفتر أقساط أو شركة أخرى
segmento-multa = مخالفة مرورية
segmento-banco = استخدام البنك
sinal-boleto-ilegivel-titulo = ليس سطر بوليتو
sinal-boleto-ilegivel-explicacao = سطر البوليتو فيه 47 رقمًا (بوليتو بنكي) أو 48 رقمًا (فواتير الخدمات والضرائب، وتبدأ بالرقم 8). تأكد أنه نُسخ كاملاً.
sinal-boleto-confere-titulo = أرقام التحقق صحيحة
sinal-boleto-confere-explicacao = لا يوجد خطأ كتابة في السطر. لكن هذا لا يثبت أن البوليتو للشركة الصحيحة: يستطيع المحتال إصدار بوليتو حقيقي باسم حسابه.
sinal-boleto-nao-confere-titulo = سطر البوليتو غير متطابق
sinal-boleto-nao-confere-explicacao = أرقام التحقق غير متطابقة: إما أن السطر نُسخ خطأ وإما أن البوليتو عُبث به. لا تدفع. راجع ما كتبته أو احصل على نسخة ثانية من الموقع الرسمي للجهة المطالِبة.
sinal-boleto-intermediador-titulo = صادر عن مؤسسة دفع
sinal-boleto-intermediador-explicacao = يُصدر هذا البنك بوليتو لأي شخص أو متجر له حساب فيه. قد يكون ذلك عاديًا (متاجر كثيرة تستخدمه)، لكن راجع المستفيد بعناية.
sinal-banco-desconhecido-titulo = بنك خارج قائمة التطبيق
sinal-banco-desconhecido-explicacao = رمز البنك ليس من الرموز الأكثر شيوعًا. تحقّق من اسم البنك في التطبيق قبل الدفع.
sinal-valor-diferente-titulo = المبلغ ليس ما كنت تتوقعه
sinal-valor-diferente-explicacao = يذكر السطر ⁨{ $linha }⁩، وكنت تتوقع ⁨{ $esperado }⁩. البوليتو المعبوث به يغيّر عادة المبلغ والمستلم.
sinal-boleto-vencido-titulo = بوليتو منتهي الأجل
sinal-boleto-vencido-explicacao = استحق في ⁨{ $data }⁩. للدفع مع الفوائد، يُفضَّل الحصول على نسخة ثانية من موقع الجهة المطالِبة أو تطبيقها.

## PIX

chave-tipo-email = بريد إلكتروني
chave-tipo-telefone = هاتف
chave-tipo-aleatoria = مفتاح عشوائي
pix-valor-em-aberto = مفتوح (تكتبه أنت)
sinal-chave-cpf-titulo = المفتاح رقم CPF (شخص طبيعي)
sinal-chave-cpf-explicacao = يذهب المال إلى شخص لا إلى شركة. إذا كانت المطالبة من متجر أو بنك أو جهة حكومية، فكن حذرًا.
sinal-cpf-invalido-titulo = رقم CPF غير موجود
sinal-cpf-invalido-explicacao = الأرقام الأخيرة في رقم CPF هذا غير متطابقة. قد يكون خطأ كتابة أو رقمًا مختلقًا (رقم الهاتف يُكتب وقبله ⁦+55⁩).
sinal-cnpj-invalido-titulo = رقم CNPJ غير موجود
sinal-cnpj-invalido-explicacao = الأرقام الأخيرة في رقم CNPJ هذا غير متطابقة. قد يكون خطأ كتابة أو رقمًا مختلقًا.
sinal-chave-telefone-estrangeiro-titulo = هاتف من بلد آخر
sinal-chave-telefone-estrangeiro-explicacao = مفتاح PIX الهاتفي برازيلي دائمًا (⁦+55⁩). وهذا ليس كذلك.
sinal-marca-em-email-gratis-titulo = يستخدم اسم ⁨{ $marca }⁩ في بريد إلكتروني عادي
sinal-marca-em-email-gratis-explicacao = المفتاح بريد إلكتروني على ⁨{ $dominio }⁩، ويستطيع أي شخص إنشاءه. ⁨{ $marca }⁩ لا تستلم المدفوعات بهذه الطريقة.
sinal-chave-aleatoria-titulo = مفتاح عشوائي
sinal-chave-aleatoria-explicacao = المفتاح وحده لا يبيّن لمن هو. قبل التأكيد يعرض تطبيق البنك اسم المستلم وجزءًا من رقم CPF أو CNPJ: راجعه بهدوء.
sinal-pix-alterado-titulo = رمز PIX معدَّل أو ناقص
sinal-pix-alterado-explicacao = رمز التحقق في النهاية لا يطابق بقية الرمز: الرمز مقطوع أو معدَّل يدويًا أو معبوث به. اطلب رمزًا جديدًا من المستلم مباشرة.
sinal-pix-integro-titulo = رمز PIX سليم
sinal-pix-integro-explicacao = رمز التحقق مطابق: لم يُقطع الرمز ولم يُعدَّل بعد إنشائه. لكن هذا لا يبيّن إن كان المستلم هو من تتوقعه.
sinal-pix-dinamico-titulo = PIX أنشأه بنك أو متجر (ديناميكي)
sinal-pix-dinamico-explicacao = المبلغ والمستلم يأتيان من نظام الجهة المطالِبة. تحقّق من اسم المستلم في التطبيق قبل التأكيد.
sinal-pix-sem-conta-titulo = رمز بدون بيانات PIX
sinal-pix-sem-conta-explicacao = للرمز شكل رمز QR للدفع، لكنه لا يتضمن جزء PIX. لا تدفع به.

## البيانات المعروضة في النتيجة

dado-tipo = النوع
dado-banco-que-recebe = البنك المستلم
dado-segmento = القطاع
dado-valor = المبلغ
dado-vencimento = تاريخ الاستحقاق
dado-tipo-da-chave = نوع المفتاح
dado-quem-recebe = المستلم
dado-cidade = المدينة
dado-chave = المفتاح
dado-descricao = الوصف
dado-gerado-por = أنشأه
dado-leva-para = يقود إلى
dado-site-de-verdade = الموقع الحقيقي
dado-escrito-com-as-letras = مكتوب بالأحرف
dado-link-leva-para = الرابط يقود إلى
dado-links-levam-para = الروابط تقود إلى
dado-remetente = المرسل الحقيقي
dado-nome-que-aparece = الاسم الظاهر
dado-assunto = الموضوع
dado-respostas-vao-para = الردود تذهب إلى
dado-verificacao = التحقق من المرسل
dado-anexos = المرفقات
dado-enviado-em = أُرسل في
dado-existe-desde = ⁨{ $dominio }⁩ موجود منذ

## الأخطاء

formato-grande-demais = الملف كبير جدًا (50 ميغابايت كحد أقصى)
formato-texto-grande-demais = النص طويل جدًا (50 ميغابايت كحد أقصى)
formato-msg-outlook = ملف ⁦.msg⁩ من Outlook: احفظ الرسالة بصيغة ⁦.eml⁩ (في Outlook: ملف > حفظ باسم) أو اسحبها من Outlook على الويب إلى سطح المكتب
formato-nao-e-email = لا يبدو بريدًا إلكترونيًا (⁦.eml⁩)
formato-partes-demais = بريد إلكتروني يحتوي على أجزاء كثيرة جدًا لفحصه بأمان
formato-cabecalho-grande-demais = بريد إلكتروني ترويسته كبيرة جدًا لفحصه بأمان
formato-grupos-demais = بريد إلكتروني يحتوي على مجموعات عناوين كثيرة جدًا لفحصه بأمان
formato-fronteiras-demais = بريد إلكتروني يحتوي على أسطر كثيرة جدًا تبدأ بـ "⁦--⁩" داخل أجزاء متداخلة لفحصه بأمان

## وقعت في الاحتيال

ja-cai-1-titulo = دفعت عبر PIX
ja-cai-1-texto = اتصل فورًا ببنكك (الرقم على ظهر البطاقة أو محادثة التطبيق) واطلب الاسترداد عبر MED، آلية الاسترداد الخاصة بـ PIX. كلما أسرعت زادت الفرصة، لأن البنك يستطيع تجميد المال في حساب المستلم. يصح الطلب حتى 80 يومًا بعد عملية PIX.
ja-cai-2-titulo = دفعت بوليتو أو بالبطاقة
ja-cai-2-texto = أبلغ البنك فورًا واطلب الاعتراض على الدفع. إن كانت بطاقة، فاطلب إيقافها وإصدار بطاقة جديدة. احتفظ بالإيصال.
ja-cai-3-titulo = أعطيت كلمة مرور أو رمزًا أو بيانات البطاقة
ja-cai-3-texto = غيّر كلمة المرور عبر التطبيق الرسمي، وأوقف البطاقة من التطبيق، وأبلغ البنك. إن كان رمز واتساب، فادخل إلى واتساب من جديد برقمك وفعّل التحقق بخطوتين.
ja-cai-4-titulo = ثبّتّ تطبيقًا بطلب من شخص ما
ja-cai-4-texto = افصل الجهاز عن الإنترنت (وضع الطيران)، وأزل التطبيق، واتصل بالبنك من هاتف آخر. ثم غيّر كلمات المرور.
ja-cai-5-titulo = سُرق حسابك على واتساب أو على شبكة اجتماعية
ja-cai-5-texto = أخبر جهات اتصالك عبر قناة أخرى أنك لست من يطلب المال. اطلب استعادة الحساب عبر التطبيق نفسه وبريد الدعم الخاص به.
ja-cai-6-titulo = قدّم بلاغًا للشرطة
ja-cai-6-texto = في معظم الولايات البرازيلية يمكن تقديم البلاغ (boletim de ocorrência) عبر الإنترنت في المركز الافتراضي للشرطة المدنية. أحضر (أو أرفق) لقطات الشاشة والإيصال وتقرير هذا الفحص.
ja-cai-7-titulo = احتفظ بالأدلة
ja-cai-7-texto = لا تحذف المحادثة ولا الرسائل ولا الإيصالات. التقط صورًا للشاشة تُظهر التاريخ ورقم المرسل.

## التقرير (HTML)

relatorio-titulo = فحص احتيال
relatorio-nome-padrao = فحص
relatorio-encontrou = ما وجده الفحص
relatorio-sinais = العلامات
relatorio-sinal = ⁨{ $gravidade }⁩: ⁨{ $titulo }⁩
relatorio-trecho = المقطع: «⁨{ $trecho }⁩»
relatorio-o-que-fazer = ماذا تفعل الآن
relatorio-ja-cai = إذا كنت قد نقرت أو دفعت أو أعطيت بيانات
relatorio-conferido = ما تم فحصه
relatorio-rodape = فحص تلقائي أُجري على حاسوبك وفق قواعد (عبارات احتيال شائعة، عناوين تقلّد علامات تجارية، أرقام تحقق). يشير إلى علامات ولا يقدّم يقينًا: قد يمر احتيال جديد بلا علامات، وقد تُظهر رسالة حقيقية بعضها. عند الشك، تحقّق عبر القناة الرسمية.
relatorio-nomes-ocupados = أسماء كثيرة جدًا مستخدمة

## التطبيق (أوامر الشاشات)

msg-nao-e-relatorio = ليس تقريرًا: ⁨{ $caminho }⁩
msg-endereco-nao-permitido = عنوان غير مسموح به
msg-historico-em-uso = نافذة أخرى من البرنامج تستخدم السجل. أغلق تلك النافذة وحاول مرة أخرى
